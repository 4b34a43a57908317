#pragma once
// A hydraulic press: a car caught under it loses hit points. It is harmless for its first seconds and
// again for `cd` seconds after each hit, so a car held under it is not crushed every step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CarHealth;

class PressDamage : public engine::Component {
 public:
  static constexpr float kDamage = 5.f;
  float cd = 2.f;     // seconds left before the press can hurt again
  float timer = 0.f;  // the cooldown a hit restarts
  // The hit points of the last car hit, or none.
  engine::Ref<CarHealth> ch;

  void Awake() override { timer = cd; }
  void Update() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionStay(const engine::Collision& c) override { OnCollisionEnter(c); }
  std::string_view TypeName() const override { return "PressDamage"; }

};
