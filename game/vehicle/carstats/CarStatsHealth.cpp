/*
 * Remembers the maximum hit points even when the car has no CarHealth to receive them.
 */
#include "engine/core/GameObject.h"
#include "game/vehicle/carstats/CarStats.h"
#include "game/vehicle/health_damage/CarHealth.h"

void CarStats::ApplyMaxHitPoints(float hp) {
  maxHitPoints = hp;
  if (auto* health = GetComponent<CarHealth>()) health->SetOriginalCarHP(hp);
}
