#pragma once
// Selection shown by colours: each group hands its selected or unselected colour to its bound event.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "game/foundation/view/AbstractSelectableView.h"

namespace Common::Views {

class ColorSelectableView : public AbstractSelectableView {
 public:
  struct ColorGroup {
    engine::Color selectedColor;
    engine::Color unselectedColor;
    engine::Event<engine::Color> onSelectColorSwitch;

    void SetSelected(bool isSelected) { onSelectColorSwitch.Invoke(isSelected ? selectedColor : unselectedColor); }
  };

  std::vector<ColorGroup> colorGroups;

  void SetInternalStatus(bool status) override {
    for (auto& g : colorGroups) g.SetSelected(status);
  }
};

}  // namespace Common::Views
