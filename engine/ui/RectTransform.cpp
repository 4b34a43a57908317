/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle, and keeps the
 * Transform's local x and y equal to the anchored position plus the anchor reference point.
 * Setters first take in any move made through the Transform (Pull), then change their field, then
 * rewrite the positions of this object and the rectangles below it (PushTree). lastPushed_ is what
 * lets Pull tell an outside move from a position already accounted for.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectOf(GameObject* g) {
  if (!g) return nullptr;
  if (auto* r = g->GetComponent<RectTransform>()) return r;
  return g->AddComponent<RectTransform>();
}

GameObject* CreateUiObject(std::string name, Transform* parent) {
  GameObject* g = parent ? GameObject::Create(std::move(name), parent) : GameObject::Create(std::move(name));
  g->AddComponent<RectTransform>();
  return g;
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

// The point between the anchors, weighted by the pivot, in the parent's pivot-relative units. For
// a parent 200 wide with a centred pivot, anchors 0.25 to 0.75 and pivot 0 give x = -100 + 200 *
// 0.25 = -50. Without a parent rectangle it is the origin.
Vector2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {0, 0};
  Rect pr = p->rect();
  float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::Pull() const {
  Vector3 lp = transform()->localPosition();
  Vector2 now{lp.x, lp.y};
  // On first use the Transform's position is the truth, and the anchored position is derived from
  // it.
  if (!synced_) {
    synced_ = true;
    anchoredPosition_ = now - AnchorReference();
    lastPushed_ = now;
    return;
  }
  if (now.x != lastPushed_.x || now.y != lastPushed_.y) {
    anchoredPosition_ = now - AnchorReference();
    lastPushed_ = now;
  }
}

void RectTransform::Push() {
  Vector2 p = anchoredPosition_ + AnchorReference();
  Vector3 lp = transform()->localPosition();
  // Recorded even when nothing needs writing, so the next Pull does not mistake this position for
  // an outside move.
  lastPushed_ = p;
  if (lp.x != p.x || lp.y != p.y) transform()->SetLocalPosition({p.x, p.y, lp.z});
}

void RectTransform::PushTree() {
  Push();
  for (Transform* c : transform()->children()) {
    if (auto* r = c->gameObject()->GetComponent<RectTransform>()) {
      // A child moved through its Transform must take that position in first, or its push would
      // overwrite it with the old anchored position. Children without a RectTransform are skipped
      // together with everything below them.
      r->Pull();
      r->PushTree();
    }
  }
}

Vector2 RectTransform::anchoredPosition() const {
  Pull();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  Pull();
  anchoredPosition_ = p;
  PushTree();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Pull();
  anchorMin_ = min;
  anchorMax_ = max;
  PushTree();
}
void RectTransform::SetPivot(Vector2 v) {
  Pull();
  pivot_ = v;
  PushTree();
}
void RectTransform::SetSizeDelta(Vector2 s) {
  Pull();
  sizeDelta_ = s;
  PushTree();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2::one - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  // Reading offsetMin also pulls, so it has to come before the fields change.
  Vector2 d = v - offsetMin();
  sizeDelta_ -= d;
  // Shifting the pivot by this share keeps the upper-right corner still. With size 100, pivot 0.5
  // and position 0, moving the minimum from -50 to -30 gives size 80 and position 10, so the
  // maximum stays at 50.
  anchoredPosition_ += d * (Vector2::one - pivot_);
  PushTree();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta_ += d;
  // The mirror case: the pivot's share of the growth keeps the lower-left corner still.
  anchoredPosition_ += d * pivot_;
  PushTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 parentSize = parentRect() ? parentRect()->rect().size() : Vector2::zero;
  Vector2 s = sizeDelta_;
  // The anchors already supply part of the size. Under a parent 400 wide with anchors 0 to 1, a
  // size of 300 needs a delta of -100.
  s[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(s);
}

// Works up through the parents for their sizes, and uses no position, so it does not depend on
// Pull or Push.
Rect RectTransform::rect() const {
  Vector2 parentSize = parentRect() ? parentRect()->rect().size() : Vector2::zero;
  float w = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Pull has to run before the Push below, which would otherwise undo a move made through the
  // Transform.
  Pull();
  // Children may hold stale local positions when an ancestor was resized by a path that skipped them.
  const_cast<RectTransform*>(this)->Push();
  Rect r = rect();
  Transform* t = transform();
  return {t->TransformPoint({r.xMin(), r.yMin(), 0}), t->TransformPoint({r.xMin(), r.yMax(), 0}),
          t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::worldRect() const {
  auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Taking the extremes of all corners keeps the result a proper box when the object is rotated or
  // mirrored.
  for (auto& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace engine
