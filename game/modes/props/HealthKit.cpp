#include "game/modes/props/HealthKit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/health_damage/CarHealth.h"

using namespace engine;

void HealthKit::OnTriggerEnter(Collider* other) {
  Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
  if (used_ || !body) return;
  auto* hp = body->GetComponent<CarHealth>();
  if (!hp || !hp->IsPlayer()) return;
  // Several colliders of the car can enter in one step: one heal.
  used_ = true;
  hp->HealCar(HealthRepair);
  Destroy(gameObject());
}
