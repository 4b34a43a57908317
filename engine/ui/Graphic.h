#pragma once
// Base of everything a canvas draws: a colour, a switch for being hit by pointer rays, and the
// rectangle it covers. Nothing is drawn headless; a viewer reads these fields.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  std::string material;  // material name, empty for the default

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // The tint set by a selectable's colour transition (multiplies colour when drawn).
  Color tint = Color::white();
  // Colour alpha times the alpha of the canvas groups above.
  float EffectiveAlpha() const;
  // Screen point inside the covered rectangle.
  virtual bool Raycast(Vector2 screenPoint) const;
  // Drawn at all: active, enabled, under a canvas.
  bool IsDrawn() const;

  void SetAllDirty() {}
  void SetVerticesDirty() {}
  void SetNativeSize();
  virtual Vector2 NativeSize() const { return {0, 0}; }

  void Awake() override;
};

}  // namespace engine
