/*
 * Runs the impact and the delayed result of the head-on wall test, and prepares the standing
 * target car. The trigger reacts once, takes control from the player and leaves the rest to its
 * routine. The target is picked by the chosen car's name.
 */
#include "game/modes/carcontainer/CarContainer.h"
#include "game/crashtests/new2/HeadOnWallPreImpactTrigger.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/crashtests/ui/CrashTestLevelController.h"

namespace {
void StopPlayerControl() {
  if (!CarContainer::Instance || !CarContainer::Instance->currCar) return;
  if (auto* car = CarContainer::Instance->currCar->GetComponent<CarPhysicsController>()) car->canControl = false;
}
}  // namespace

void HeadOnWallPreImpactTrigger::OnTriggerEnter(engine::Collider*) {
  if (triggered) return;
  triggered = true;
  if (HeadOnWallCrashTestGameController::Instance) HeadOnWallCrashTestGameController::Instance->Impact();
  StopPlayerControl();
  StartCoroutine(EndAfterImpact());
}

engine::Routine HeadOnWallPreImpactTrigger::EndAfterImpact() {
  // Game seconds: at a time scale of 0.5 this wait lasts six real seconds.
  co_await engine::WaitForSeconds{3.f};
  engine::Time::SetTimeScale(1.f);
  if (HeadOnWallCrashTestGameController::Instance) HeadOnWallCrashTestGameController::Instance->ShowRoundStat();
  // Repeated so that control switched on again during the wait ends here too.
  StopPlayerControl();
}

void finishCarContainer::Start() {
  std::string name = CarContainer::ChosenCarName();
  for (auto& car : cars) {
    if (car && car->name() == name) {
      car->SetActive(true);
      SetUpFinishCar(car.get());
      return;
    }
  }
}

void finishCarContainer::SetUpFinishCar(engine::GameObject* car) {
  for (auto* ctrl : GetComponentsInChildren<engine::CarController>()) ctrl->SetEnabled(false);
  for (auto* t : GetComponentsInChildren<engine::Transform>()) t->gameObject()->SetTag("wall");
  // The steps above work on this component's own children and need no car; only the masses do.
  if (!car) return;
  for (auto* rb : car->GetComponentsInChildren<engine::Rigidbody>(true)) rb->SetMass(10000.f);
}
