#pragma once
// Moves a kinematic body back and forth so that what stands on it is pushed and carried by physics.
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/movers/PingPongMover.h"

class MoveRigidbody : public PingPongMover {
 public:
  engine::Ref<engine::Rigidbody> rb;
  void Awake() override { rb = GetComponent<engine::Rigidbody>(); }
  void Start() override;
  std::string_view TypeName() const override { return "MoveRigidbody"; }

 protected:
  void Apply(const engine::Vector3& p) override;
  bool LoopsOnFixedStep() const override { return true; }
};

// Turns a kinematic body by its rate (degrees per second per axis) over one fixed step, about its own
// axes, pushing what it meets.
void SpinBodyOneStep(engine::Rigidbody& rb, const engine::Vector3& eulerDegPerSecond);

// Spins a kinematic body about its own axes at a constant rate (degrees per second per axis).
class RotateRigidbody : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Vector3 m_EulerAngleVelocity;
  void Awake() override;
  void FixedUpdate() override;
  std::string_view TypeName() const override { return "RotateRigidbody"; }
};

// Turns its transform about its local forward axis every frame.
class RotateTransform : public engine::Component {
 public:
  float speed = 50.f;
  void Update() override;
  std::string_view TypeName() const override { return "RotateTransform"; }
};
