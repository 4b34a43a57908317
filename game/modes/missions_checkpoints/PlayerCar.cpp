/*
 * Connects the mission code with the player's car in both directions. The container lookups ask
 * afresh on each call and keep no car, so a replaced car is seen at the next call; the collider
 * helpers lead from a contact back to the car.
 */
#include "game/modes/missions_checkpoints/PlayerCar.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/vehicle/CarPhysicsController.h"

namespace freemode {

CarPhysicsController* ContainerCar() {
  CarContainer* c = CarContainer::Instance.get();
  return c && c->currCar ? c->GetCurrCarControllerV3() : nullptr;
}

void WhenContainerCarReady(engine::Component* owner, std::function<void()> act) {
  CarContainer::AddOnSpawnCallback(std::move(act), owner);
}

bool PutOnContainerSpawnPoint(engine::Transform* car) {
  CarContainer* c = CarContainer::Instance.get();
  if (!c || !car) return false;
  c->SpawnCarAtSpawnPoint(car);
  return true;
}

bool IsPlayerCollider(const engine::Collider* other) {
  if (!other) return false;
  // The collider's own tag is enough; an untagged part still counts through the body it is
  // attached to.
  if (other->CompareTag("Player")) return true;
  engine::Rigidbody* body = other->attachedRigidbody();
  return body && body->CompareTag("Player");
}

CarPhysicsController* CarOf(const engine::Collider* other) {
  return other ? other->GetComponentInParent<CarPhysicsController>(true) : nullptr;
}

}  // namespace freemode
