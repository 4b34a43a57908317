/*
 * Places children in rows, columns and grids, then fits objects to the resulting size. A rebuild
 * lists each object with a layout group or size fitter once and handles the deepest first: Arrange
 * places the children and returns a preferred size, which Fit applies to the object. Sizes
 * therefore travel upwards, and a parent measures children that have already been fitted.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* c : transform()->children()) {
    GameObject* g = c->gameObject();
    // Tests the child's own switch, not its parents', so a group under an inactive object can
    // still be arranged.
    if (!g->IsAlive() || !g->activeSelf()) continue;
    auto* r = g->GetComponent<RectTransform>();
    if (!r) continue;
    auto* le = g->GetComponent<LayoutElement>();
    if (le && le->enabled() && le->ignoreLayout) continue;
    out.push_back(r);
  }
  return out;
}

// A negative preferred size means unset and zero is a real size; width and height are decided
// separately.
Vector2 LayoutGroup::ChildSize(RectTransform* child) {
  Vector2 s = child->rect().size();
  if (auto* le = child->GetComponent<LayoutElement>(); le && le->enabled()) {
    if (le->preferredWidth >= 0) s.x = le->preferredWidth;
    if (le->preferredHeight >= 0) s.y = le->preferredHeight;
  }
  return s;
}

namespace {
// Places a child with its top-left corner at (x, -y) from the parent's top-left corner.
void Place(RectTransform* child, float x, float y, Vector2 size) {
  // With both anchors on one point the size delta is the full size, so the child's own anchors are
  // overwritten.
  child->SetAnchors({0, 1}, {0, 1});
  child->SetSizeDelta(size);
  Vector2 pv = child->pivot();
  // The position is that of the pivot: a 100 by 40 child with a centred pivot, placed at (10, 20),
  // gets (60, -40).
  child->SetAnchoredPosition({x + size.x * pv.x, -y - size.y * (1 - pv.y)});
}
}  // namespace

Vector2 HorizontalLayoutGroup::Arrange() {
  float x = static_cast<float>(padding.left), tallest = 0;
  auto kids = LayoutChildren();
  for (size_t i = 0; i < kids.size(); ++i) {
    Vector2 s = ChildSize(kids[i]);
    Place(kids[i], x, static_cast<float>(padding.top), s);
    // No spacing after the last child: padding 10 on both sides, widths 50 and 30 and spacing 5
    // take x from 10 to 65 to 95, and the group is 105 wide.
    x += s.x + (i + 1 < kids.size() ? spacing : 0);
    tallest = std::max(tallest, s.y);
  }
  return {x + padding.right, tallest + padding.top + padding.bottom};
}

Vector2 VerticalLayoutGroup::Arrange() {
  float y = static_cast<float>(padding.top), widest = 0;
  auto kids = LayoutChildren();
  for (size_t i = 0; i < kids.size(); ++i) {
    Vector2 s = ChildSize(kids[i]);
    Place(kids[i], static_cast<float>(padding.left), y, s);
    y += s.y + (i + 1 < kids.size() ? spacing : 0);
    widest = std::max(widest, s.x);
  }
  return {widest + padding.left + padding.right, y + padding.bottom};
}

Vector2 GridLayoutGroup::Arrange() {
  auto kids = LayoutChildren();
  int n = static_cast<int>(kids.size());
  int columns = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    int rows = std::max(1, constraintCount);
    // Rounded up so the children fit the rows: 7 children in 3 rows need 3 columns. Cells still
    // fill row by row, here 3, 3 and 1.
    columns = std::max(1, (n + rows - 1) / rows);
  } else {
    float width = GetComponent<RectTransform>()->rect().width - padding.left - padding.right;
    // Each column but the last carries a spacing, so one more is added to the width before
    // dividing: width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns.
    columns = std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
  }
  int rows = n == 0 ? 0 : (n + columns - 1) / columns;
  for (int i = 0; i < n; ++i) {
    int c = i % columns, r = i / columns;
    Place(kids[i], padding.left + c * (cellSize.x + spacing.x), padding.top + r * (cellSize.y + spacing.y), cellSize);
  }
  // Only columns in use count towards the width. An empty grid still reports one cell of width,
  // but no cell height.
  int usedColumns = std::min(columns, std::max(n, 1));
  return {padding.left + padding.right + usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

namespace {
int Depth(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}

// Without an enabled fitter the object keeps its size, and the preferred size is dropped. Each
// axis is set unless it is Unconstrained.
void Fit(GameObject* g, Vector2 preferred) {
  auto* fitter = g->GetComponent<ContentSizeFitter>();
  if (!fitter || !fitter->enabled()) return;
  auto* r = g->GetComponent<RectTransform>();
  if (!r) return;
  if (fitter->horizontalFit != ContentSizeFitter::FitMode::Unconstrained)
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (fitter->verticalFit != ContentSizeFitter::FitMode::Unconstrained)
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

void Rebuild(std::vector<GameObject*> objects) {
  std::stable_sort(objects.begin(), objects.end(),
                   [](GameObject* a, GameObject* b) { return Depth(a->transform()) > Depth(b->transform()); });
  for (GameObject* g : objects) {
    // An enabled group takes precedence over a text on the same object; with neither, a fitter
    // changes nothing.
    if (auto* group = g->GetComponent<LayoutGroup>(); group && group->enabled()) {
      Fit(g, group->Arrange());
    } else if (auto* text = g->GetComponent<Text>()) {
      Fit(g, {text->preferredWidth(), text->preferredHeight()});
    }
  }
}
}  // namespace

// Objects above `root` are not rebuilt, so a parent group keeps its old arrangement even if `root`
// changes size.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  std::vector<GameObject*> objects;
  for (auto* g : root->GetComponentsInChildren<LayoutGroup>()) objects.push_back(g->gameObject());
  for (auto* f : root->GetComponentsInChildren<ContentSizeFitter>()) objects.push_back(f->gameObject());
  // An object with both a group and a fitter was added twice; sorting puts the copies side by
  // side, as unique needs.
  std::sort(objects.begin(), objects.end());
  objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
  Rebuild(std::move(objects));
}

// Depth counts from each object's own root, so objects from separate trees can share one sorted
// list.
void LayoutRebuilder::RebuildAll() {
  std::vector<GameObject*> objects;
  for (auto* g : FindObjectsOfType<LayoutGroup>()) objects.push_back(g->gameObject());
  for (auto* f : FindObjectsOfType<ContentSizeFitter>()) objects.push_back(f->gameObject());
  std::sort(objects.begin(), objects.end());
  objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
  Rebuild(std::move(objects));
}

}  // namespace engine
