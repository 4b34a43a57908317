#include "game/modes/InGameManager.h"

#include <cmath>

#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"

void InGameManager::Init() {
  RCCGameController::playerCarStarted().Add(
      this, [this](CarPhysicsController* car) { player = car->GetComponent<CarHealth>(); });
  CarHealthEvents::playerMaxHealthSet().Add(
      this, [this](float maxHealth, CarHealth* car) { SetMaxPlayerHealth(maxHealth, car); });
  CarHealthEvents::playerHealthChanged().Add(
      this, [this](float health, CarHealth* car) { UpdatePlayerHealth(health, car); });
}

void InGameManager::SetMaxPlayerHealth(float maxHealth, engine::Component* reporter) {
  if (!reporter || player.get() != reporter) return;
  maxPlayerHealth = maxHealth;
  UpdatePlayerHealth(maxHealth, reporter);
}

void InGameManager::UpdatePlayerHealth(float health, engine::Component* reporter) {
  if (!reporter || player.get() != reporter) return;
  // A maximum that was never given shows an empty bar rather than dividing by zero.
  healthFill = maxPlayerHealth > 0.f ? health / maxPlayerHealth : 0.f;
  percentText = std::to_string(static_cast<int>(std::lround(healthFill * 100.f)));
  healthIcon = static_cast<int>(healthFill * static_cast<float>(healthIconCount - 1));
  if (healthFill <= 0.f) defeatArmed = true;
}
