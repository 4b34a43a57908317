#pragma once
// Joints tie the body on this object to a connected body, or to the world when none is given.
// A joint breaks when the impulse it needs in one step exceeds breakForce × the fixed step; it then
// raises `broken`, sends "OnJointBreak" (with the break force) to its object and removes itself.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

class btTypedConstraint;
class btVector3;

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  Rigidbody* connectedBody() const { return connected_.get(); }
  void SetConnectedBody(Rigidbody* body);
  // Anchor in this object's local frame; connected anchor in the connected body's (or world) frame.
  const Vector3& anchor() const { return anchor_; }
  void SetAnchor(const Vector3& a);
  const Vector3& axis() const { return axis_; }
  void SetAxis(const Vector3& a);
  const Vector3& connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(const Vector3& a);
  // When on, the connected anchor is placed where the anchor is when the joint is built.
  bool autoConfigureConnectedAnchor() const { return autoAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool on);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float f);
  float breakTorque() const { return breakTorque_; }
  void SetBreakTorque(float t) { breakTorque_ = t; }
  // Kept for callers but not applied: Bullet's solver has no per-joint mass scaling, so both bodies
  // answer with their real masses. A car's hinged parts weigh a kilogram against a car of a tonne or
  // more, so the car barely feels them either way.
  float connectedMassScale = 1.f;
  float massScale = 1.f;
  bool enablePreprocessing = true;
  bool enableCollision = false;

  Event<Joint&> broken;
  bool isBroken() const { return broken_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Builds the constraint between the bodies in their centre-of-mass frames.
  virtual std::unique_ptr<btTypedConstraint> Build(Rigidbody& self, Rigidbody* other) = 0;
  // Applies settings that can change on a built constraint.
  virtual void Apply() {}
  // Moves the frames by the change of each body's centre of mass (in its local frame).
  virtual void ShiftFrames(const btVector3& self, const btVector3& other) = 0;
  void Changed();
  btTypedConstraint* constraint() const { return constraint_.get(); }
  // World-space anchor and axis from this object's frame.
  Vector3 WorldAnchor() const;
  Vector3 WorldAxis() const;

 private:
  friend class PhysicsWorld;
  Ref<Rigidbody> connected_;
  Vector3 anchor_;
  Vector3 axis_ = Vector3::right;
  Vector3 connectedAnchor_;
  bool autoAnchor_ = true;
  float breakForce_ = Mathf::Infinity;
  float breakTorque_ = Mathf::Infinity;
  bool broken_ = false;
  bool registered_ = false;
  bool dirty_ = false;
  std::unique_ptr<btTypedConstraint> constraint_;
  Rigidbody* builtSelf_ = nullptr;
  Rigidbody* builtOther_ = nullptr;
};

struct JointLimits {
  float min = 0.f;  // degrees
  float max = 0.f;
  float bounciness = 0.f;
  float bounceMinVelocity = 0.2f;
  float contactDistance = 0.f;
};

class HingeJoint : public Joint {
 public:
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on) {
    useLimits_ = on;
    Apply();
  }
  const JointLimits& limits() const { return limits_; }
  void SetLimits(const JointLimits& l) {
    limits_ = l;
    Apply();
  }
  // Current angle in degrees.
  float angle() const;
  std::string_view TypeName() const override { return "HingeJoint"; }

 protected:
  std::unique_ptr<btTypedConstraint> Build(Rigidbody& self, Rigidbody* other) override;
  void Apply() override;
  void ShiftFrames(const btVector3& self, const btVector3& other) override;

 private:
  bool useLimits_ = false;
  JointLimits limits_;
};

class FixedJoint : public Joint {
 public:
  std::string_view TypeName() const override { return "FixedJoint"; }

 protected:
  std::unique_ptr<btTypedConstraint> Build(Rigidbody& self, Rigidbody* other) override;
  void ShiftFrames(const btVector3& self, const btVector3& other) override;
};

enum class ConfigurableJointMotion { Locked, Limited, Free };

// Locks or frees each axis of motion; limited axes use the linear and angular limits.
class ConfigurableJoint : public Joint {
 public:
  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  float linearLimit = 0.f;  // metres, for limited linear axes
  float lowAngularXLimit = 0.f, highAngularXLimit = 0.f;  // degrees
  float angularYLimit = 0.f, angularZLimit = 0.f;
  // Rebuilds the constraint with the settings above.
  void ApplySettings() { Changed(); }
  std::string_view TypeName() const override { return "ConfigurableJoint"; }

 protected:
  std::unique_ptr<btTypedConstraint> Build(Rigidbody& self, Rigidbody* other) override;
  void ShiftFrames(const btVector3& self, const btVector3& other) override;
};

}  // namespace engine
