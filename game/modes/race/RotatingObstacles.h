#pragma once
// The fall-cars road's obstacles: hammers swinging about their local x axis and mills turning about
// their local y axis, driven as kinematic bodies so that they knock cars off the road; and a
// horizontal mill that only turns its transform.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/physics/Rigidbody.h"

// A body turned about one local axis at `speed` degrees per second every fixed step.
class BodyObstacle : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> myRB;  // scene data
  float speed;
  engine::Vector3 m_EulerAngleVelocity;

  void Awake() override;
  void FixedUpdate() override;

 protected:
  BodyObstacle(float degPerSecond, engine::Vector3 axis) : speed(degPerSecond), axis_(axis) {}

 private:
  engine::Vector3 axis_;
};

class HammerRotationSpeed : public BodyObstacle {
 public:
  HammerRotationSpeed() : BodyObstacle(300.f, engine::Vector3::right) {}
  std::string_view TypeName() const override { return "HammerRotationSpeed"; }
};

class MillRotationSpeed : public BodyObstacle {
 public:
  MillRotationSpeed() : BodyObstacle(200.f, engine::Vector3::up) {}
  std::string_view TypeName() const override { return "MillRotationSpeed"; }
};

class MillRotationHoriz : public engine::Component {
 public:
  float speed = 30.f;
  void Update() override;
  std::string_view TypeName() const override { return "MillRotationHoriz"; }
};
