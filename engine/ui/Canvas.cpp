/*
 * Fits root screen-space canvases to the current screen and answers questions about canvas nesting
 * and order. A callback after the late update refreshes every enabled canvas and then rebuilds the
 * layouts. Hit testing forces the same pass, so it works on current rectangles.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/RuntimeEpoch.h"
#include "engine/media/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHooks.h"

namespace engine {

namespace detail {
// Both Canvas and EventSystem call this on waking; the epoch check keeps repeated calls from
// stacking up callbacks.
void EnsureUiHooks() {
  static RuntimeEpoch epoch;
  if (!epoch.Renewed()) return;
  Loop::afterLateUpdate().Add([] { Canvas::ForceUpdateCanvases(); });
}
}  // namespace detail

void Canvas::Awake() {
  detail::EnsureUiHooks();
  RectOf(gameObject());
  Refresh();
}

RectTransform* Canvas::rectTransform() const { return RectOf(gameObject()); }

bool Canvas::isRootCanvas() const {
  Transform* p = transform()->parent();
  // The search starts at the parent, so the canvas does not find itself.
  return !p || !p->gameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
  Canvas* c = const_cast<Canvas*>(this);
  for (;;) {
    Transform* p = c->transform()->parent();
    Canvas* up = p ? p->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
    if (!up) return c;
    c = up;
  }
}

int Canvas::sortingOrder() const {
  if (isRootCanvas() || overrideSorting) return sortingOrder_;
  // A non-root canvas is known to have a canvas above it, so this chain needs no null checks. With
  // 5 on the root and 9 on a nested canvas without override, the nested one reports 5.
  return transform()->parent()->gameObject()->GetComponentInParent<Canvas>(true)->sortingOrder();
}

float Canvas::scaleFactor() const {
  Canvas* root = rootCanvas();
  auto* scaler = root->GetComponent<CanvasScaler>();
  return scaler ? scaler->currentScale() : 1.f;
}

void Canvas::Refresh() {
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  float s = scaleFactor();
  // The scale divides the screen size below, so it must not be zero.
  if (s <= 0) s = 1;
  Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  RectTransform* r = rectTransform();
  if (r->anchorMin() != Vector2::zero || r->anchorMax() != Vector2::zero) r->SetAnchors(Vector2::zero, Vector2::zero);
  if (r->pivot() != Vector2(0.5f, 0.5f)) r->SetPivot({0.5f, 0.5f});
  Vector3 scale{s, s, s};
  if (transform()->localScale() != scale) transform()->SetLocalScale(scale);
  // For a 1920x1080 screen at scale 2 the size is 960x540 and the centre sits at (960, 540), so
  // the scaled rectangle spans the whole screen. Setters run only on a difference, so an unchanged
  // screen writes nothing.
  if (r->sizeDelta() != screen / s) r->SetSizeDelta(screen / s);
  if (r->anchoredPosition() != screen / 2) r->SetAnchoredPosition(screen / 2);
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : FindObjectsOfType<Canvas>()) {
    if (c->enabled()) c->Refresh();
  }
  // Layouts are rebuilt last because they depend on the canvas sizes just set.
  LayoutRebuilder::RebuildAll();
}

std::vector<Canvas*> Canvas::ActiveCanvasesTopFirst() {
  std::vector<Canvas*> all;
  for (Canvas* c : FindObjectsOfType<Canvas>()) {
    if (c->enabled()) all.push_back(c);
  }
  std::stable_sort(all.begin(), all.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
    return a->GetInstanceID() > b->GetInstanceID();
  });
  return all;
}

}  // namespace engine
