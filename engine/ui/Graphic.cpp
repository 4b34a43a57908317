/*
 * Works out whether a graphic is drawn, how opaque it is and what a pointer hits from its
 * rectangle, canvas and canvas groups, looked up afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { RectOf(gameObject()); }

RectTransform* Graphic::rectTransform() const { return RectOf(gameObject()); }
Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

bool Graphic::Raycast(Vector2 p) const { return rectTransform()->worldRect().Contains(p); }

// The object, the component and the canvas must all be enabled; without a canvas above, nothing is
// drawn.
bool Graphic::IsDrawn() const {
  if (!IsAlive() || !enabled() || !gameObject()->activeInHierarchy()) return false;
  Canvas* c = canvas();
  return c && c->enabled();
}

void Graphic::SetNativeSize() {
  Vector2 s = NativeSize();
  // A graphic with no native size, such as an image without a sprite, keeps its present size.
  if (s.x > 0 && s.y > 0) rectTransform()->SetSizeDelta(s);
}

void Image::SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }

Vector2 Image::NativeSize() const { return activeSprite() ? activeSprite()->size() : Vector2{0, 0}; }

}  // namespace engine
