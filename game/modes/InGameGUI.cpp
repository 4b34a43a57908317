#include "game/modes/InGameGUI.h"

#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"

void InGameGUI::Init() {
  RCCGameController::playerCarStarted().Add(this, [this](CarPhysicsController* car) { player = car; });
  CarHealthEvents::playerWrecked().Add(this, [this](CarHealth*) {
    if (hudLock) hudLock->SetActive(true);
  });
}
