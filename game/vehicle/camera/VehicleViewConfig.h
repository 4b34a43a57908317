#pragma once
// Tells the chase camera how to view one car: where to aim, the driver's eye, distances and damping.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class VehicleViewConfig : public engine::Component {
 public:
  engine::Ref<engine::Transform> lookAtPoint;
  engine::Ref<engine::Transform> driverView;
  float viewDistance = 10.f;
  float viewHeight = 3.5f;
  float viewDamping = 3.f;
  float viewMinDistance = 3.8f;
  float viewMinHeight = 0.f;
  // Mean edge of the box around every renderer of the car, grown from the car's position.
  float targetDiameter = 0.f;

  void Awake() override;
  std::string_view TypeName() const override { return "VehicleViewConfig"; }
};
