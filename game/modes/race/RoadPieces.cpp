/*
 * Turns trigger contacts on the road into race results: another car crossing the armed finish, or
 * the player's car in the fall-off zone, calls Lose on the generator.
 */
#include "game/modes/race/RoadPieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/secondpackage/CarController.h"
#include "game/modes/FallCarsMapGenerator.h"

using namespace engine;

Rigidbody* RacingCarBody(Collider* other) {
  Rigidbody* rb = other ? other->attachedRigidbody() : nullptr;
  if (!rb) return nullptr;
  if (rb->GetComponent<CarController>() || rb->GetComponent<secondpackage::CarController>()) return rb;
  return nullptr;
}

namespace {
Routine ArmAfter(FallCarsFinish* f) {
  co_await WaitForSeconds{FallCarsFinish::kArmDelay};
  f->isActive = true;
}
}  // namespace

void FallCarsFinish::Start() { StartCoroutine(ArmAfter(this)); }

void FallCarsFinish::OnTriggerEnter(Collider* other) {
  // Crossings before arming return here and do not use up the single decision.
  if (index != kDecidingPiece || !isActive || !other || other->gameObject()->name() == "Detector") return;
  // Only cars race: a swinging hammer or a loose prop in the line decides nothing.
  Rigidbody* car = RacingCarBody(other);
  if (!car) return;
  // Disarmed before looking at whose car it is, so a rival arriving after the player no longer
  // causes a loss.
  isActive = false;
  FallCarsMapGenerator* race = FallCarsMapGenerator::Instance();
  if (race && car != race->player.get()) race->Lose(false);
}

void FallCarsDeathTrigger::OnTriggerEnter(Collider* other) {
  FallCarsMapGenerator* race = FallCarsMapGenerator::Instance();
  if (!race || !other || !race->player) return;
  // Compares attached bodies, so any collider belonging to the player's body counts.
  if (other->attachedRigidbody() == race->player.get()) race->Lose(true);
}

void FallSwitcher::Start() {
  if (!FallCarsMapGenerator::Instance()) return;
  for (auto& g : off) {
    if (g) g->SetActive(false);
  }
  // Runs second, so an object listed in both sets ends up on.
  for (auto& g : on) {
    if (g) g->SetActive(true);
  }
}
