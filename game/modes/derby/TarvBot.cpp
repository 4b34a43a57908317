#include "game/modes/derby/TarvBot.h"

#include "game/vehicle/softbody/VehicleDamageController.h"

void TarvBot::Start() {
  if (auto* damage = GetComponent<VehicleDamageController>()) SetMaxPlayerHealth(damage->CountAverageHealth());
}

void TarvBot::SetMaxPlayerHealth(float val) {
  maxHealth = val;
  UpdatePlayerHealth(val);
}

void TarvBot::UpdatePlayerHealth(float val) {
  if (isKilled) return;
  health = val;
  // A car with no health to lose (no damageable parts) is never marked.
  if (!(maxHealth > 0.f)) return;
  if (1.f - 1.25f * (maxHealth - val) / maxHealth <= 0.f) isKilled = true;
}
