#pragma once
// Turns a parked car into a target: it sways after 3 s and explodes when the player's car hits it.
#include "engine/core/Component.h"

class ExplosionTrigger : public engine::Component {
 public:
  void Start() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "ExplosionTrigger"; }
};
