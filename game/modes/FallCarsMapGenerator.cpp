#include "game/modes/FallCarsMapGenerator.h"

#include "game/modes/PlayerScript.h"
#include "game/vehicle/gamemode/RCCGameController.h"

void FallCarsMapGenerator::Init() {
  RCCGameController::playerCarStarted().Add(this, [this](CarPhysicsController* car) {
    engine::Rigidbody* body = car->rigid.get();
    players.emplace_back(body);
    car->gameObject()->AddComponent<PlayerScript>();
    player = body;
  });
}
