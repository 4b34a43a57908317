#pragma once
// Lays out eight strips along the edges and corners of a window to show its drag handles.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Common::Utils::AdjustableWindow {

class BordersVisualizer : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> TopBorder, TopLeftBorder, LeftBorder, BottomLeftBorder, BottomBorder,
      BottomRightBorder, RightBorder, TopRightBorder;

  void SetBorders(float size);
  void Awake() override;
  std::string_view TypeName() const override { return "BordersVisualizer"; }

 private:
  std::array<engine::Ref<engine::RectTransform>*, 8> Strips();
};

}  // namespace Common::Utils::AdjustableWindow
