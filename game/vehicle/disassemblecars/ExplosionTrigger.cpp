/*
 * Starts the sway of the DisassembleManager on the same object, then waits for a collision with
 * something tagged "Player". Such a hit first takes control from the car found at or above the
 * struck object, then detonates the explosion below this one.
 */
#include "game/vehicle/disassemblecars/ExplosionTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/vehicle/CarController.h"
#include "game/vehicle/disassemblecars/CarExplosion.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"

void ExplosionTrigger::Start() {
  if (auto* dm = GetComponent<DisassembleManager>()) dm->StartCoroutine("Sway", dm->Sway());
}

void ExplosionTrigger::OnCollisionEnter(const engine::Collision& c) {
  if (!c.transform || !c.transform->gameObject()->CompareTag("Player")) return;
  if (auto* car = c.gameObject ? c.gameObject->GetComponentInParent<engine::CarController>() : nullptr) {
    car->canControl = false;
  }
  if (auto* explosion = GetComponentInChildren<CarExplosion>(true)) explosion->Detonation();
}
