#pragma once
// A zone where the player's car loses its gravity until it leaves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/dummy/FallDetection.h"

class NoGravityTrigger : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  std::string_view TypeName() const override { return "NoGravityTrigger"; }
};
