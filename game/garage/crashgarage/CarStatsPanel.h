#pragma once
// The stats panel beside the showroom: per kind a base bar (the car at level 0), an overlay bar (its
// value now), the number and an arrow while the kind can still be upgraded; the upgrade window
// previews the next level's gain on it.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/crashgarage/UpgradeKinds.h"

class CarStatsPanel : public engine::Component {
 public:
  struct CarSystemView {
    engine::Ref<engine::Image> CurrentValueSlider, UpgradedValueSlider;
    engine::Ref<engine::Text> StatTextValue, UpgradedStatTextValue;
    engine::Ref<engine::GameObject> UpgradeArrow;
  };

  static inline engine::Ref<CarStatsPanel> Instance;
  engine::Ref<engine::Text> Model;
  // Indexed by crashgarage::UpgradeType.
  std::array<CarSystemView, 4> views;

  static void Show();
  static void Hide();
  void UpdateCarStats();
  void UpdateArrows();
  void UpdateStat(crashgarage::UpgradeType type);
  void UpdateCarModelText();
  void ShowUpgradedImage(crashgarage::UpgradeType type);
  void ResetUpgradedImages(bool withFillAmountReset);

  void Awake() override { Instance = this; }
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CarStatsPanel"; }
};
