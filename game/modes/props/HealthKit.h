#pragma once
// A health kit: the player's car driving through it is healed and the kit is used up; computer cars
// pass through it.
#include "engine/core/Component.h"

class HealthKit : public engine::Component {
 public:
  float HealthRepair = 50.f;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "HealthKit"; }

 private:
  bool used_ = false;
};
