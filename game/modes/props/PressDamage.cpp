/*
 * Damages cars that touch the press, spacing the hits with cd: Update runs it down and a hit
 * refills it from timer.
 */
#include "game/modes/props/PressDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/health_damage/CarHealth.h"

using namespace engine;

void PressDamage::Update() {
  if (cd > 0.f) cd -= Time::deltaTime();
}

void PressDamage::OnCollisionEnter(const Collision& c) {
  if (cd > 0.f || !c.rigidbody) return;
  auto* hp = c.rigidbody->GetComponent<CarHealth>();
  // Bodies without hit points leave cd alone, so they do not delay the next hit on a car.
  if (!hp) return;
  ch = hp;
  Debug::Log("press");
  hp->DamageCar(kDamage, nullptr, true);
  cd = timer;
}
