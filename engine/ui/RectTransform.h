#pragma once
// The layout rectangle of a canvas-UI object: anchors (fractions of the parent's rectangle), pivot,
// anchored position and size delta. Sits beside the object's Transform, whose local position it keeps in
// step (x, y); the Transform still holds scale, rotation and the sibling order.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Math.h"
#include "engine/media/Rect.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);

  // Position of the pivot relative to the anchor reference point, in the parent's units.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 s);
  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  // Corners in world space (for screen-space canvases: screen pixels), lower-left clockwise.
  std::array<Vector3, 4> GetWorldCorners() const;
  // Bounding rectangle of the world corners.
  Rect worldRect() const;

  RectTransform* parentRect() const;
  Canvas* canvas() const;  // nearest canvas at or above this object

  int GetSiblingIndex() const { return transform()->GetSiblingIndex(); }
  void SetSiblingIndex(int i) { transform()->SetSiblingIndex(i); }
  void SetAsFirstSibling() { transform()->SetAsFirstSibling(); }
  void SetAsLastSibling() { transform()->SetAsLastSibling(); }

  std::string_view TypeName() const override { return "RectTransform"; }

 private:
  Vector2 AnchorReference() const;
  void Pull() const;      // takes up a local position moved by others
  void PushTree();        // writes this and the children's local positions after a change
  void Push();
  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_;
  mutable Vector2 lastPushed_;
  mutable bool synced_ = false;
};

// The object's RectTransform, added when missing (every canvas-UI component needs one).
RectTransform* RectOf(GameObject* g);
// A new UI object under `parent` (or at the root) with a RectTransform.
GameObject* CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
