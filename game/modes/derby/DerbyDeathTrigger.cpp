/*
 * Sends both trigger callbacks to Hit, which ignores contacts until the Arm coroutine has set
 * isActive.
 */
#include "game/modes/derby/DerbyDeathTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/health_damage/CarHealth.h"

void DerbyDeathTrigger::Start() { StartCoroutine(Arm()); }

engine::Routine DerbyDeathTrigger::Arm() {
  co_await engine::WaitForSeconds{kArmDelay};
  isActive = true;
}

void DerbyDeathTrigger::OnTriggerEnter(engine::Collider* other) { Hit(other); }

// A car already lying in the zone when it arms gets no new entry: staying counts as well.
void DerbyDeathTrigger::OnTriggerStay(engine::Collider* other) { Hit(other); }

void DerbyDeathTrigger::Hit(engine::Collider* other) {
  // Colliders on an object named "Detector" do not count as contact with the car.
  if (!isActive || !other || other->gameObject()->name() == "Detector") return;
  // Health is looked up on the rigidbody's object, so a collider on a child part still leads to
  // its car.
  engine::Rigidbody* body = other->attachedRigidbody();
  auto* health = body ? body->GetComponent<CarHealth>() : nullptr;
  if (!health || health->immune() || health->IsCarWrecked()) return;
  health->DamageCar(kDamage, nullptr, false);
  engine::Debug::Log("damage");
}
