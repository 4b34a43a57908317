/*
 * Health is set up lazily, so damage or a restore arriving before Start still works from the right
 * starting value.
 */
#include "engine/vehicle/secondpackage/DamageableObject.h"

namespace engine::secondpackage {

void DamageableObject::Start() { InitDamageObject(); }

void DamageableObject::InitDamageObject() const {
  if (inited_) return;
  inited_ = true;
  initHealth_ = Health;
  health_ = Health;
}

void DamageableObject::SetDamage(float damage) {
  InitDamageObject();
  if (isDead()) return;
  // With 30 health left and a cap of 40, a hit of 50 takes 30 and kills the part.
  damage = Mathf::Clamp(damage, 0.f, Mathf::Min(MaxDamagePerHit, health_));
  if (damage <= 0.f) return;
  health_ -= damage;
  if (health_ < 0.f) health_ = 0.f;
  OnChangeHealthAction();
  if (isDead()) {
    OnDeath();
    OnDeathAction();
  }
}

void DamageableObject::RestoreObject() {
  InitDamageObject();
  bool changed = health_ != initHealth_;
  health_ = initHealth_;
  if (changed) OnChangeHealthAction();
}

}  // namespace engine::secondpackage
