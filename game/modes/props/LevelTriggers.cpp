/*
 * Handles colliders entering level triggers by acting on the object that owns the rigid body, so
 * one part's collider takes the whole car along.
 */
#include "game/modes/props/LevelTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

GameObject* EnteredObject(Collider* other) {
  if (!other) return nullptr;
  if (auto* rb = other->GetComponentInParent<Rigidbody>()) return rb->gameObject();
  return other->gameObject();
}

void TriggerDisabler::OnTriggerEnter(Collider* other) {
  if (GameObject* g = EnteredObject(other)) g->SetActive(false);
}

void TriggerRespawner::OnTriggerEnter(Collider* other) {
  if (!other) return;
  auto* rb = other->GetComponentInParent<Rigidbody>();
  // Without a body there is no motion to reset, so the object is switched off instead of
  // respawned.
  if (!rb) {
    other->gameObject()->SetActive(false);
    return;
  }
  // Kinematic while it is moved, so it arrives at rest instead of being swept through the level.
  rb->SetIsKinematic(true);
  rb->transform()->SetPositionAndRotation(spawnPosition, Quaternion::identity);
  rb->SetVelocity(Vector3::zero);
  rb->SetAngularVelocity(Vector3::zero);
  rb->SetIsKinematic(false);
}
