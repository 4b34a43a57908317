#pragma once
// The crash-test garage's main screen: its three buttons show the settings, garage and level-select
// screens; the showroom camera turns by itself until the garage opens.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarSelectionCamera.h"
#include "game/foundation/orvikui/UIViewData.h"

namespace UI::Garage {

class MainScreen : public engine::Component {
 public:
  // Holds the showroom turn back for ten hours: in practice for good.
  static constexpr float kStoppedTurnTime = -36000.f;

  engine::Ref<engine::Button> buttonSettings;
  engine::Ref<Orvik::UI::UIViewData> settingsScreen;
  engine::Ref<engine::Button> buttonGarage;
  engine::Ref<Orvik::UI::UIViewData> garageScreen;
  engine::Ref<engine::Button> buttonSelectLevel;
  engine::Ref<Orvik::UI::UIViewData> selectLevelScreen;
  engine::Ref<engine::CarSelectionCamera> carSelectionCamera;

  void ButtonSettings();
  void ButtonGarage();
  void ButtonSelectLevel();

  void Start() override;
  std::string_view TypeName() const override { return "MainScreen"; }
};

}  // namespace UI::Garage
