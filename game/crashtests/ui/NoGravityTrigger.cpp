/*
 * Switches gravity off on the rigidbody of a car whose Player-tagged collider enters, and keeps
 * that body in rb so that the exit can switch gravity back on.
 */
#include "game/crashtests/ui/NoGravityTrigger.h"

#include "engine/physics/Collider.h"
#include "game/vehicle/CarPhysicsController.h"

void NoGravityTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Player")) return;
  // The collider may sit on a child of the car, so the controller is looked up through the
  // parents.
  auto* ctrl = other->gameObject()->GetComponentInParent<CarPhysicsController>();
  if (!ctrl || !ctrl->rigid) return;
  ctrl->rigid->SetUseGravity(false);
  rb = ctrl->rigid;
}

void NoGravityTrigger::OnTriggerExit(engine::Collider*) {
  if (rb) rb->SetUseGravity(true);
  rb = nullptr;
}
