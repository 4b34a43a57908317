#pragma once
// The garage's car panel: for the shown car, the stats and upgrade button when it is open, the
// closed-car panel (price, level, test drive, video count) or the store-page panel when it is not.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/userinterfacemanager/core/WindowConfig.h"
#include "game/foundation/utils/eventsenders/BoolEventSender.h"
#include "game/vehicle/carstats/CarStats.h"

class CarStatsPanel;
class SubPanelView;

class ClosedCarPanel : public engine::Component {
 public:
  struct LevelReqirement {
    engine::Ref<engine::Text> levelRequiredText;
    engine::Ref<engine::Image> lockImage;
    std::shared_ptr<const engine::Sprite> lockSprite, unLockSprite;
    void CheckLevelReqirement(const CarStats& car);
  };
  struct TestDrive {
    engine::Ref<engine::GameObject> testDriveButton, buyCarWithAdsButton;
    engine::Ref<engine::Text> buyCarWithAdsProgressText;
    void CheckTestDriveAvailibility(const CarStats& car);
  };

  engine::Ref<engine::Text> carCostText;
  LevelReqirement levelReqirement;
  TestDrive testDrive;
  engine::Ref<engine::RectTransform> buyWithMoney, buyWithAds;

  void SetupPannel();
  void Awake() override;
  void OnEnable() override { SetupPannel(); }
  std::string_view TypeName() const override { return "ClosedCarPanel"; }

 private:
  engine::Vector2 startPosition;
};

class ComingSoonPanel : public engine::Component {
 public:
  std::shared_ptr<Common::Utils::EventSenders::BoolEventSender> commingSoonPannelOpened;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "ComingSoonPanel"; }
};

class GarageCarSelectPanel : public engine::Component {
 public:
  engine::Ref<CarStatsPanel> carStatsPanel;
  engine::Ref<ClosedCarPanel> closedCarPanel;
  engine::Ref<engine::GameObject> comingSoonPanel, upgradeButton, openWithReviewPannel;
  std::shared_ptr<WindowConfig> garagePanelConfig;  // the garage window
  engine::Ref<SubPanelView> upgradePannelView;

  void SelectCarWithName(const std::string& carName);
  void CheckCarForAvailability();
  // Each return to the garage window starts on the car panel.
  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "GarageCarSelectPanel"; }

 private:
  void OnWindowOpened(const std::string& windowId);
  int windowListener_ = 0;
};
