#pragma once
// Layout helpers of the widget package: a grid that places its children in rows or columns, and a
// scroll view that moves its content (no momentum headless).
#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class UIGrid : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical };
  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200, cellHeight = 200;
  int maxPerLine = 0;  // 0: one line
  bool hideInactive = true;
  // Places the children (sibling order) from the grid's origin: right then down, or down then right.
  void Reposition();
  void Start() override { Reposition(); }
  std::string_view TypeName() const override { return "UIGrid"; }
};

class UIScrollView : public Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  Movement movement = Movement::Horizontal;
  Vector2 viewSize{400, 300};
  Vector2 contentSize{400, 300};
  // Scroll amount 0..1 per axis; moves the children (the content) accordingly.
  Vector2 dragAmount() const { return amount_; }
  void SetDragAmount(float x, float y);
  void MoveRelative(Vector3 delta);
  void ResetPosition() { SetDragAmount(0, 0); }
  std::string_view TypeName() const override { return "UIScrollView"; }

 private:
  Vector2 amount_;
};

}  // namespace engine
