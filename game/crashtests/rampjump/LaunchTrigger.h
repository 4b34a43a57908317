#pragma once
// The launch zone at the ramp's lip: a car entering it is launched by the running ramp jump.
#include "engine/core/Component.h"

class CarPhysicsController;

class LaunchTrigger : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "LaunchTrigger"; }
};

// The car controller on the body of a collider entering a zone, or none.
CarPhysicsController* EnteringCar(engine::Collider* other);
