/*
 * Tells the running ramp jump to launch when a car enters, and supplies the check for a car that
 * DownForceSwitcher uses too.
 */
#include "game/crashtests/rampjump/LaunchTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/crashtests/rampjump/RampJumpGameController.h"

CarPhysicsController* EnteringCar(engine::Collider* other) {
  // Goes through the attached body, so a collider without one gives no car.
  engine::Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
  return body ? body->GetComponent<CarPhysicsController>() : nullptr;
}

void LaunchTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!EnteringCar(other)) return;
  if (RampJumpGameController* ramp = RampJumpGameController::Instance.get()) ramp->Launch();
}
