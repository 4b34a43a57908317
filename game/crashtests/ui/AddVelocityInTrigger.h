#pragma once
// A push zone: a car (player, computer or layer 8) inside it is pushed up and a little forward every step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/dummy/FallDetection.h"

class AddVelocityInTrigger : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  float Force = 20.f;
  static constexpr const char* KnightName = "KNIGHT";
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  std::string_view TypeName() const override { return "AddVelocityInTrigger"; }

 private:
  void Mark(engine::Collider* other);
};
