/*
 * Switches the ramp jump's down force when a car enters; RampJumpGameController applies the force
 * in its Update while the flag is on.
 */
#include "game/crashtests/rampjump/DownForceSwitcher.h"

#include "game/crashtests/rampjump/LaunchTrigger.h"
#include "game/crashtests/rampjump/RampJumpGameController.h"

void DownForceSwitcher::OnTriggerEnter(engine::Collider* other) {
  if (!EnteringCar(other)) return;
  if (RampJumpGameController* ramp = RampJumpGameController::Instance.get()) ramp->enableDownForce = !ExitTrigger;
}
