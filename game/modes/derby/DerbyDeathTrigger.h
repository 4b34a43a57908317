#pragma once
// The arena's kill zone: 5.5 s of game time after the level starts it arms, and from then every car
// in it takes 150 damage per contact (its own immunity limits the rate), so a car that fell out of
// the arena is wrecked, also one that fell in before the zone armed.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
}

class DerbyDeathTrigger : public engine::Component {
 public:
  static constexpr float kArmDelay = 5.5f;
  static constexpr float kDamage = 150.f;

  bool isLose = false;  // scene data, unused
  bool isActive = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  std::string_view TypeName() const override { return "DerbyDeathTrigger"; }

 private:
  engine::Routine Arm();
  void Hit(engine::Collider* other);
};
