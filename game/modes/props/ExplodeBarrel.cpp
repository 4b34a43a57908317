/*
 * Runs a one-time blast, set off by a collision or a direct Explode call. Explode removes the
 * barrel's own body and collider, swaps the intact barrel for the effect, goes through the
 * colliders in reach to damage cars and push bodies, and starts the delayed removal.
 */
#include "game/modes/props/ExplodeBarrel.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/vehicle/health_damage/CarHealth.h"

using namespace engine;

void ExplodeBarrel::Awake() {
  _didExploded = false;
  rb = GetComponent<Rigidbody>();
  _collider = GetComponent<Collider>();
}

void ExplodeBarrel::OnCollisionEnter(const Collision& c) {
  if (_didExploded || !c.gameObject) return;
  if (c.gameObject->CompareTag("Player") || c.gameObject->CompareTag("AI")) Explode();
}

void ExplodeBarrel::Explode() {
  if (_didExploded) return;
  // Set before the blast does anything, so a contact or call arriving during it cannot start a
  // second one.
  _didExploded = true;
  // Kept so the loop can still recognise and skip this collider after Destroy has been requested.
  Collider* own = _collider.get();
  if (rb) Destroy(rb.get());
  if (_collider) Destroy(_collider.get());
  if (Barrel) Barrel->SetActive(false);
  if (ExplosionEffect) ExplosionEffect->SetActive(true);
  const Vector3 centre = transform()->position();
  // Each car and each body once, however many of its colliders are in reach.
  std::vector<CarHealth*> damaged;
  std::vector<Rigidbody*> pushed;
  for (Collider* col : Physics::OverlapSphere(centre, radius)) {
    if (!col || col == own || col->gameObject()->name() == "Detector") continue;
    // Damage comes before the trigger test: a car reached only through a trigger collider is hurt
    // but not pushed.
    if (auto* hp = col->GetComponentInParent<CarHealth>();
        hp && std::find(damaged.begin(), damaged.end(), hp) == damaged.end()) {
      damaged.push_back(hp);
      hp->DamageCar(GameConstants::BarrelExplosionDamage, nullptr, true);
    }
    if (col->isTrigger()) continue;
    Rigidbody* body = col->GetComponentInParent<Rigidbody>();
    if (!body || std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
    pushed.push_back(body);
    GameObject* g = body->gameObject();
    // A player body of mass 1000 gets a force of 500000, an AI body of that mass 50000; other tags
    // get none.
    float scale = g->CompareTag("Player") ? power : g->CompareTag("AI") ? power / 10.f : 0.f;
    if (scale > 0.f) body->AddExplosionForce(body->mass() * scale, centre, radius, 3.f);
  }
  StartCoroutine(RemoveLater());
}

Routine ExplodeBarrel::RemoveLater() {
  co_await WaitForSecondsRealtime{3.f};
  Destroy(gameObject());
}
