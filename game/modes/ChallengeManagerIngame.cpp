#include "game/modes/ChallengeManagerIngame.h"

#include "game/modes/PlayerScript.h"
#include "game/vehicle/gamemode/RCCGameController.h"

void ChallengeManagerIngame::Init() {
  RCCGameController::playerCarStarted().Add(this, [](CarPhysicsController* car) {
    car->gameObject()->AddComponent<PlayerScript>();
  });
}
