#pragma once
// Automatic layout: rows, columns and grids of children, sizes fitted to content, and the rebuild that
// applies them (after late update each frame, or at once on request). Children keep their own sizes.
#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// Marks a child for the layout: ignored, or with a preferred size instead of its own.
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1, preferredHeight = -1;
  std::string_view TypeName() const override { return "LayoutElement"; }
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  // Arranges the children; returns the preferred size of the group.
  virtual Vector2 Arrange() = 0;
  // Children that take part, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  static Vector2 ChildSize(RectTransform* child);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  Vector2 Arrange() override;
  std::string_view TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  Vector2 Arrange() override;
  std::string_view TypeName() const override { return "VerticalLayoutGroup"; }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  Vector2 Arrange() override;
  std::string_view TypeName() const override { return "GridLayoutGroup"; }
};

// Resizes its object to the preferred size of the layout group (or text) on it.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  std::string_view TypeName() const override { return "ContentSizeFitter"; }
};

class LayoutRebuilder {
 public:
  // Lays out `root` and everything under it now (deepest groups first).
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  static void MarkLayoutForRebuild(RectTransform* root) { ForceRebuildLayoutImmediate(root); }
  // Every active layout in the loaded scenes.
  static void RebuildAll();
};

}  // namespace engine
