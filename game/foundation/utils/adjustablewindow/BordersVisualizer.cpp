#include "game/foundation/utils/adjustablewindow/BordersVisualizer.h"

namespace Common::Utils::AdjustableWindow {
namespace {

struct Layout {
  engine::Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;  // offsets in units of the size
};
// Edges leave the corners free; corners are squares. In strip order.
constexpr Layout kLayouts[8] = {
    {{0, 1}, {1, 1}, {0.5f, 1}, {1, -1}, {-1, 0}},     // top
    {{0, 1}, {0, 1}, {0, 1}, {0, -1}, {1, 0}},         // top left
    {{0, 0}, {0, 1}, {0, 0.5f}, {0, 1}, {1, -1}},      // left
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1}},          // bottom left
    {{0, 0}, {1, 0}, {0.5f, 0}, {1, 0}, {-1, 1}},      // bottom
    {{1, 0}, {1, 0}, {1, 0}, {-1, 0}, {0, 1}},         // bottom right
    {{1, 0}, {1, 1}, {1, 0.5f}, {-1, 1}, {0, -1}},     // right
    {{1, 1}, {1, 1}, {1, 1}, {-1, -1}, {0, 0}},        // top right
};

}  // namespace

std::array<engine::Ref<engine::RectTransform>*, 8> BordersVisualizer::Strips() {
  return {&TopBorder, &TopLeftBorder, &LeftBorder, &BottomLeftBorder, &BottomBorder, &BottomRightBorder,
          &RightBorder, &TopRightBorder};
}

void BordersVisualizer::Awake() {
  auto strips = Strips();
  for (size_t i = 0; i < strips.size(); ++i) {
    engine::RectTransform* r = strips[i]->get();
    if (!r) continue;
    r->SetAnchors(kLayouts[i].anchorMin, kLayouts[i].anchorMax);
    r->SetPivot(kLayouts[i].pivot);
  }
}

void BordersVisualizer::SetBorders(float size) {
  auto strips = Strips();
  for (size_t i = 0; i < strips.size(); ++i) {
    engine::RectTransform* r = strips[i]->get();
    if (!r) continue;
    r->SetOffsetMin(kLayouts[i].offsetMin * size);
    r->SetOffsetMax(kLayouts[i].offsetMax * size);
  }
}

}  // namespace Common::Utils::AdjustableWindow
