#pragma once
// A part of a second-package car that takes damage: lights, glass, body panels, the engine. Health runs
// from its starting value down to 0, where the part dies; a restore brings it back whole.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/math/Math.h"

namespace engine::secondpackage {

class DamageableObject : public Component {
 public:
  // Starting (and full) health.
  float Health = 100.f;
  // The largest damage one intake can do.
  float MaxDamagePerHit = Mathf::Infinity;
  // Centre of the part in its own space; damage is measured from here.
  Vector3 LocalCenterPoint;

  Event<> OnChangeHealthAction;
  Event<> OnDeathAction;

  // The starting health is taken from Health on first use, after the car model has set it.
  float health() const {
    InitDamageObject();
    return health_;
  }
  float initHealth() const {
    InitDamageObject();
    return initHealth_;
  }
  // health / starting health (1 for a part that starts at 0 or less).
  float healthPercent() const { return initHealth() > 0.f ? health_ / initHealth_ : 1.f; }
  bool isDead() const { return health() <= 0.f; }

  // Clamps the damage to the part's limits, lowers health, raises the change and, at 0, the death event.
  virtual void SetDamage(float damage);
  virtual void RestoreObject();

  void Start() override;
  std::string_view TypeName() const override { return "DamageableObject"; }

 protected:
  virtual void OnDeath() {}
  void InitDamageObject() const;

 private:
  mutable bool inited_ = false;
  mutable float initHealth_ = 0.f;
  mutable float health_ = 0.f;
};

}  // namespace engine::secondpackage
