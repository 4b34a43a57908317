#pragma once
// The upgrade window: a row per kind with its level, arrow or checkmark; the chosen kind's window with
// the next level's cost and its ten level bars; one level bought at a time with profile money, or,
// short of money, installed by one rewarded video. Levels stop at ten.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/garage/crashgarage/UpgradeKinds.h"

class UpgradePanel : public engine::Component {
 public:
  struct UpgradeInfo {
    engine::Ref<engine::Image> BackImage;
    engine::Ref<engine::Text> UpgradeLevelText;
    engine::Ref<engine::GameObject> UpgradeAvailableArrow, UpgradeLevelBack, UpgradeCheckmark;
  };

  engine::Ref<engine::GameObject> UpgradesScrollbar, WheelUpgradesScrollbar;
  std::shared_ptr<const engine::Sprite> ChosenUpgradeBack, NormalUpgradeBack;
  std::array<UpgradeInfo, 4> infos;  // indexed by crashgarage::UpgradeType
  engine::Ref<engine::GameObject> UpgradeWindow;
  engine::Ref<engine::Text> UpgradeNameText, UpgradeCostText, UpgradeLevelText, UpgradeButtonLevelText;
  engine::Ref<engine::Image> UpgradeSmallIcon, UpgradeBigIcon, BigArrow;
  std::array<engine::Ref<engine::Image>, 10> UpgradeLevelBars;
  engine::Ref<engine::GameObject> UpgradeWindowButton, UpgradeButtonIcon, UpgradeButtonVideoIcon;
  engine::Color emptyColor{0.25f, 0.27f, 0.32f, 1.f}, fullColor{0.1f, 0.75f, 0.3f, 1.f},
      pingingColor{1.f, 0.76f, 0.03f, 1.f};
  std::array<std::shared_ptr<const engine::Sprite>, 4> smallIcons, bigIcons;

  crashgarage::UpgradeType upgradeType() const { return _upgradeType; }

  void ShowEngineUpgradeWindow() { ShowUpgradeWindow(crashgarage::UpgradeType::engine); }
  void ShowNitroUpgradeWindow() { ShowUpgradeWindow(crashgarage::UpgradeType::nitro); }
  void ShowControlUpgradeWindow() { ShowUpgradeWindow(crashgarage::UpgradeType::control); }
  void ShowDurabilityUpgradeWindow() { ShowUpgradeWindow(crashgarage::UpgradeType::durability); }
  void ShowUpgradeWindow(crashgarage::UpgradeType type);
  void BuyUpgrade();
  void ShowUpgradesList();
  void ShowWheelUpgrades();
  void UpdateScrollBar();
  void UpdateStats(crashgarage::UpgradeType type);
  void PlayUpgradeAnim();

  void OnEnable() override;
  std::string_view TypeName() const override { return "UpgradePanel"; }

 private:
  void Install(crashgarage::UpgradeType type, int next);
  crashgarage::UpgradeType _upgradeType = crashgarage::UpgradeType::engine;
};
