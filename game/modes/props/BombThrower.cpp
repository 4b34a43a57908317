/*
 * Adds up frame time and, once ThrowTimer is reached, spawns a bomb at its own position and pushes
 * it towards the held car.
 */
#include "game/modes/props/BombThrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fracture/ObjectPool.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/carcontainer/CarContainer.h"

using namespace engine;

void BombThrower::Update() {
  time += Time::deltaTime();
  if (time < ThrowTimer) return;
  // Reset before the checks, so a missing car or template costs a full wait rather than a retry
  // every frame.
  time = 0.f;
  CarContainer* holder = CarContainer::Instance.get();
  Transform* target = holder && holder->currCar ? holder->currCar->transform() : nullptr;
  if (!target) return;
  if (!BombPrefab) {
    if (!warned_) Debug::LogError("[BombThrower] " + gameObject()->name() + " has no bomb template");
    warned_ = true;
    return;
  }
  GameObject* bomb = ObjectPool::Spawn(BombPrefab, transform()->position(), Quaternion::identity);
  if (!bomb) return;
  if (auto* rb = bomb->GetComponent<Rigidbody>()) {
    // The offset is not normalised, so the impulse grows with distance: 10 units give 50.
    rb->AddForce((target->position() - bomb->transform()->position()) * 5.f, ForceMode::Impulse);
  }
}
