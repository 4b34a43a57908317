#include "game/modes/DerbyManager.h"

#include <algorithm>

#include "game/modes/PlayerScript.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"

void DerbyManager::Init() {
  CarHealthEvents::botWrecked().Add(this, [this](CarHealth* bot) { KillThis(bot); });
  RCCGameController::playerCarStarted().Add(this, [this](CarPhysicsController* car) {
    player = car->rigid.get();
    car->gameObject()->AddComponent<PlayerScript>();
  });
}

void DerbyManager::AddBot(engine::Component* bot) {
  bots.emplace_back(bot);
  ++botCount;
}

void DerbyManager::KillThis(engine::Component* bot) {
  std::erase_if(bots, [&](const engine::Ref<engine::Component>& b) { return !b || b.get() == bot; });
  derbyLabel = std::to_string(bots.size() + 1) + "/" + std::to_string(botCount + 1);
  if (bots.empty()) roundWon = true;
}
