/*
 * Starts the impact of the active scene's controller on the first contact and shows the round's
 * figures seven seconds later; a second trigger sets a camera's far clip plane.
 */
#include "game/crashtests/new1/ImpactTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/crashtests/ui/CrashTestLevelController.h"

void ImpactTrigger::OnTriggerEnter(engine::Collider*) {
  if (triggered) return;
  engine::Debug::Log("triggered");
  if (CrashTestLevelController* c = crashtests::ImpactControllerOfActiveScene()) c->Impact();
  triggered = true;
  StartCoroutine(EndAfterImpact());
}

engine::Routine ImpactTrigger::EndAfterImpact() {
  // Real seconds, so a changed time scale does not stretch the wait. The scale goes back to normal
  // before the figures are shown.
  co_await engine::WaitForSecondsRealtime{7.f};
  engine::Time::SetTimeScale(1.f);
  if (CrashTestLevelController* c = crashtests::ImpactControllerOfActiveScene()) c->ShowRoundStat();
  if (CarContainer::Instance && CarContainer::Instance->currCar) {
    if (auto* car = CarContainer::Instance->currCar->GetComponent<CarPhysicsController>()) car->canControl = false;
  }
}

void rampTrigger::OnTriggerEnter(engine::Collider*) {
  if (cam) cam->farClipPlane = 250.f;
}
