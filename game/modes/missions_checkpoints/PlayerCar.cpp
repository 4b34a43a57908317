#include "game/modes/missions_checkpoints/PlayerCar.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/gamemode/PlayerCarHolder.h"  // TEMP until the container moves down
#include "game/vehicle/CarPhysicsController.h"

namespace freemode {

CarPhysicsController* ContainerCar() {
  PlayerCarHolder* c = engine::FindObjectOfType<PlayerCarHolder>();
  return c && !c->IsSpawningCar() ? c->HeldCar() : nullptr;
}

void WhenContainerCarReady(engine::Component* owner, std::function<void()> act) {
  (void)owner;
  if (ContainerCar()) act();
}

bool PutOnContainerSpawnPoint(engine::Transform* car) {
  (void)car;
  return false;
}

bool IsPlayerCollider(const engine::Collider* other) {
  if (!other) return false;
  if (other->CompareTag("Player")) return true;
  engine::Rigidbody* body = other->attachedRigidbody();
  return body && body->CompareTag("Player");
}

CarPhysicsController* CarOf(const engine::Collider* other) {
  return other ? other->GetComponentInParent<CarPhysicsController>(true) : nullptr;
}

}  // namespace freemode
