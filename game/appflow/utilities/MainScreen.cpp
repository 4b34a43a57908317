/*
 * Prepares the garage main screen: Start finds the showroom camera and sets it turning, then hooks
 * each assigned button to a method that shows its screen through UIManager.
 */
#include "game/appflow/utilities/MainScreen.h"

#include "engine/core/GameObject.h"
#include "game/foundation/orvikui/UIManager.h"

namespace UI::Garage {

void MainScreen::Start() {
  carSelectionCamera = engine::FindObjectOfType<engine::CarSelectionCamera>();
  if (carSelectionCamera) {
    carSelectionCamera->selfTurn = true;
    carSelectionCamera->turnTimer = 0.f;
  }
  engine::Ref<MainScreen> self = this;
  auto bind = [&](engine::Ref<engine::Button>& b, void (MainScreen::*fn)()) {
    // The handler checks its Ref at click time, not at binding time, so a click does nothing once
    // the Ref is empty.
    if (b) b->onClick.AddListener(this, [self, fn] {
      if (self) (self.get()->*fn)();
    });
  };
  bind(buttonSettings, &MainScreen::ButtonSettings);
  bind(buttonGarage, &MainScreen::ButtonGarage);
  bind(buttonSelectLevel, &MainScreen::ButtonSelectLevel);
}

void MainScreen::ButtonSettings() { Orvik::UI::UIManager::ShowScreen(settingsScreen.get()); }

void MainScreen::ButtonGarage() {
  if (carSelectionCamera) carSelectionCamera->turnTimer = kStoppedTurnTime;
  Orvik::UI::UIManager::ShowScreen(garageScreen.get());
}

void MainScreen::ButtonSelectLevel() { Orvik::UI::UIManager::ShowScreen(selectLevelScreen.get()); }

}  // namespace UI::Garage
