/*
 * Turns contacts of the player's car into calls on the mission that owns the zone, which both
 * zones look up through their parents. The start zone only selects: it gives the mission its car
 * and makes it the container's current one, without starting it. A checkpoint zone reports once
 * and destroys itself, while the controller decides what follows.
 */
#include "game/modes/missions_checkpoints/MissionTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/modes/MissionsContainer.h"
#include "game/modes/missions_checkpoints/MissionController.h"
#include "game/modes/missions_checkpoints/PlayerCar.h"
#include "game/vehicle/CarPhysicsController.h"

void MissionStartTrigger::OnEnable() {
  _missionController = GetComponentInParent<MissionController>(true);
  StartCoroutine(Arm());
}

engine::Routine MissionStartTrigger::Arm() {
  co_await engine::WaitForSecondsRealtime{kArmDelay};
  if (auto* c = GetComponent<engine::Collider>()) c->SetIsTrigger(true);
}

void MissionStartTrigger::OnTriggerEnter(engine::Collider* other) {
  MissionController* mission = _missionController.get();
  if (!mission || !freemode::IsPlayerCollider(other)) return;
  mission->car = freemode::CarOf(other);
  if (MissionsContainer* missions = MissionsContainer::Instance()) missions->CurrentMissionController = mission;
  engine::Debug::Log("[MissionStartTrigger] the player is at the start of mission " +
                     std::to_string(mission->MissionId));
}

void MissionStartTrigger::OnTriggerExit(engine::Collider* other) {
  MissionController* mission = _missionController.get();
  if (!mission || !freemode::IsPlayerCollider(other)) return;
  // During a run the car is kept, since the controller still needs it for resets and for locking
  // it at the finish.
  if (!mission->MissionInProgress()) mission->car = nullptr;
}

void CheckPointTrigger::Awake() {
  _hasTriggered = false;
  if (auto* c = GetComponent<engine::Collider>()) c->SetIsTrigger(true);
  _missionController = GetComponentInParent<MissionController>(true);
}

void CheckPointTrigger::OnTriggerEnter(engine::Collider* other) {
  if (_hasTriggered || !freemode::IsPlayerCollider(other)) return;
  // Set before the report, since a car can have several colliders and a second one entering would
  // otherwise advance the mission twice.
  _hasTriggered = true;
  if (MissionController* mission = _missionController.get()) mission->PlayerEnteredCheckPoint();
  engine::Destroy(gameObject());
}
