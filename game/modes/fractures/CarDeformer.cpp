/*
 * Runs the whole pre-damage as one coroutine, in a fixed order: listed impacts, random impacts,
 * removal of components, then the switch-on of the object. The frame wait after each impact
 * spreads the denting work over time.
 */
#include "game/modes/fractures/CarDeformer.h"

#include "engine/core/math/Random.h"
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"

namespace {
// A random direction: a point inside the unit sphere, normalised (a point near the centre gives none).
engine::Vector3 RandomDirection() {
  engine::Vector3 p = engine::Random::insideUnitSphere();
  // The limit is on the squared length, so points closer than 0.00001 to the centre give zero
  // instead of a division by almost nothing.
  return p.sqrMagnitude() < 1e-10f ? engine::Vector3::zero : p.normalized();
}
}  // namespace

void CarDeformer::OnEnable() { StartCoroutine(PreDamage()); }

engine::Routine CarDeformer::PreDamage() {
  co_await engine::WaitForSeconds{kStartDelay};
  for (const DeformInfo& d : deformInfos) {
    // The reference is read again for each impact, as the target may go away during the waits.
    if (VehicleDamageForRCC* dents = vehicleDamageForRcc.get()) dents->DamageByParameters(d.impactVelocity, d.speed, d.contactPoint);
    co_await engine::NextFrame{};
  }
  for (int i = 0; i < destructionCount; ++i) {
    const engine::Vector3 velocity = RandomDirection() * engine::Random::Range(minVelocityMagnitude, maxVelocityMagnitude);
    const engine::Vector3 point = RandomDirection() * engine::Random::Range(minContactPointMagnitude, maxContactPointMagnitude);
    const float speed = engine::Random::Range(minSpeed, maxSped);
    if (VehicleDamageForRCC* dents = vehicleDamageForRcc.get()) dents->DamageByParameters(velocity, speed, point);
    co_await engine::NextFrame{};
  }
  for (auto& c : componentsToDestroy) {
    if (c) engine::Destroy(c.get());
  }
  co_await engine::NextFrame{};
  if (objectToEnable) objectToEnable->SetActive(true);
  // Last, because this component owns the running coroutine.
  engine::Destroy(this);
}
