/*
 * Scrolls by moving the content's anchored position while the viewport stays where it is,
 * comparing the two as world rectangles. Overflow gives the hidden length on each axis,
 * normalizedPosition expresses the gap between the two minimum edges as a fraction of it, and
 * SetNormalizedPosition works back from a fraction to a move. Scroll events go through that
 * setter, while drags move the content first and then use it to correct a position out of range.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::content() const { return content_.get(); }
void ScrollRect::SetContent(RectTransform* r) { content_ = r; }
RectTransform* ScrollRect::viewport() const {
  return viewport_.get() ? viewport_.get() : gameObject()->GetComponent<RectTransform>();
}
void ScrollRect::SetViewport(RectTransform* r) { viewport_ = r; }

// An axis is zero or negative when the content fits in the viewport, so callers test it before
// dividing.
Vector2 ScrollRect::Overflow() const {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v) return {};
  Rect cr = c->worldRect(), vr = v->worldRect();
  return {cr.width - vr.width, cr.height - vr.height};
}

Vector2 ScrollRect::normalizedPosition() const {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v) return {};
  Rect cr = c->worldRect(), vr = v->worldRect();
  Vector2 hidden = Overflow();
  Vector2 out;
  for (int i = 0; i < 2; ++i) {
    float viewMin = i == 0 ? vr.xMin() : vr.yMin();
    float contentMin = i == 0 ? cr.xMin() : cr.yMin();
    if (hidden[i] <= 1e-4f) {
      // There is no length to divide by here, so the answer is one of the two ends: 1 when the
      // content starts left of or below the viewport, otherwise 0.
      out[i] = viewMin > contentMin + 1e-4f ? 1.f : 0.f;
    } else {
      out[i] = (viewMin - contentMin) / hidden[i];
    }
  }
  return out;
}

void ScrollRect::MoveContentBy(Vector2 worldDelta) {
  RectTransform* c = content();
  if (!c) return;
  // The move is in world units but the anchored position is in the parent's: at a parent scale of
  // 2, a move of 10 becomes 5. A zero scale gives no move instead of a division by zero.
  Vector3 s = c->transform()->parent() ? c->transform()->parent()->lossyScale() : Vector3::one;
  Vector2 local{s.x != 0 ? worldDelta.x / s.x : 0, s.y != 0 ? worldDelta.y / s.y : 0};
  c->SetAnchoredPosition(c->anchoredPosition() + local);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v) return;
  Vector2 before = normalizedPosition();
  Rect cr = c->worldRect(), vr = v->worldRect();
  Vector2 hidden = Overflow();
  Vector2 delta;
  for (int i = 0; i < 2; ++i) {
    bool axis = i == 0 ? horizontal : vertical;
    if (!axis || hidden[i] <= 1e-4f) continue;
    float t = std::clamp(p[i], 0.f, 1.f);
    float viewMin = i == 0 ? vr.xMin() : vr.yMin();
    float contentMin = i == 0 ? cr.xMin() : cr.yMin();
    // The content's minimum edge belongs t * hidden before the viewport's. With the viewport at 0,
    // 200 hidden and t = 0.25, the target is -50, which reads back as 50 / 200 = 0.25.
    delta[i] = (viewMin - t * hidden[i]) - contentMin;
  }
  if (delta.x == 0 && delta.y == 0) return;
  MoveContentBy(delta);
  // Read back after the move, so listeners get the position actually reached, and only if it
  // differs.
  Vector2 after = normalizedPosition();
  if (after != before) onValueChanged.Invoke(after);
}

// The other axis is passed its current value, which leaves it in place unless it lies outside 0 to
// 1.
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }
void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }
void ScrollRect::OnDrag(PointerEventData& e) {
  // Movement counts only between OnBeginDrag and OnEndDrag.
  if (!dragging_ || !content()) return;
  Vector2 d{horizontal ? e.delta.x : 0, vertical ? e.delta.y : 0};
  Vector2 before = normalizedPosition();
  // Dragging moves the content with the finger, held inside the scrollable range.
  Vector2 hidden = Overflow();
  MoveContentBy(d);
  Vector2 after = normalizedPosition();
  Vector2 clamped = after;
  for (int i = 0; i < 2; ++i) clamped[i] = hidden[i] > 1e-4f ? std::clamp(after[i], 0.f, 1.f) : before[i];
  if (clamped != after) SetNormalizedPosition(clamped);
  float dt = Time::unscaledDeltaTime();
  // Taken from the pointer's movement before clamping, per unscaled second: 10 units in 0.02 s is
  // 500. A zero time step keeps the previous velocity.
  if (dt > 0) velocity_ = d / dt;
  if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }
void ScrollRect::OnScroll(PointerEventData& e) {
  Vector2 hidden = Overflow();
  Vector2 p = normalizedPosition();
  // Dividing by the hidden length turns a distance into a fraction: a scroll of 20 at sensitivity
  // 1 over 200 hidden adds 0.1. The setter clamps the sum.
  if (vertical && hidden.y > 1e-4f) p.y += e.scrollDelta.y * scrollSensitivity / hidden.y;
  if (horizontal && hidden.x > 1e-4f) p.x += e.scrollDelta.x * scrollSensitivity / hidden.x;
  SetNormalizedPosition(p);
}

}  // namespace engine
