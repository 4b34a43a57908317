#pragma once
// WheelCollider: a ray-cast wheel on the body found among the parents. Suspension, drive, brake and
// tyre friction are applied to that body once per physics step; wheels have no shape, so their ground
// contact is never reported as a collision.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

class btCollisionObject;
class btMatrix3x3;
class btVector3;

namespace engine {

class Collider;
class Rigidbody;
class PhysicsWorld;

struct JointSpring {
  float spring = 35000.f;  // N/m
  float damper = 4500.f;   // N·s/m
  float targetPosition = 0.5f;  // where the car rests, as a fraction of the travel: 0 extended .. 1 compressed
};

// Grip as a function of slip: rises to the extremum, falls to the asymptote; scaled by stiffness.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.f;
  float Evaluate(float slip) const;
};

struct WheelHit {
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;
  Vector3 sidewaysDir;
  float force = 0.f;
  float forwardSlip = 0.f;
  float sidewaysSlip = 0.f;
  Collider* collider = nullptr;
};

class WheelCollider : public Component {
 public:
  ~WheelCollider() override;

  Vector3 center;  // top of the suspension travel (wheel centre when fully compressed), object frame
  float radius = 0.5f;
  float mass = 20.f;
  float wheelDampingRate = 0.25f;
  float suspensionDistance = 0.3f;
  float forceAppPointDistance = 0.f;
  JointSpring suspensionSpring;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.2f, 1.f, 0.5f, 0.75f, 1.f};
  float motorTorque = 0.f;  // N·m, positive drives forward
  float brakeTorque = 0.f;  // N·m
  float steerAngle = 0.f;   // degrees about the body's up, positive to the right
  float camber = 0.f;       // degrees; tilts the wheel's pose only

  bool isGrounded() const { return grounded_; }
  bool GetGroundHit(WheelHit& hit) const;
  float rpm() const { return rpm_; }
  // Current suspension compression, 0 fully extended .. suspensionDistance.
  float compression() const { return compression_; }
  // Pose of the wheel for its visual model: on the suspension, steered, spun and cambered.
  void GetWorldPose(Vector3& pos, Quaternion& rot) const;
  Rigidbody* attachedRigidbody() const { return body_.get(); }
  // The body's mass shared among its wheels.
  float sprungMass() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  std::string_view TypeName() const override { return "WheelCollider"; }

 private:
  friend class PhysicsWorld;
  // Works out this step's suspension and tyre impulses; `gravity` is the magnitude of the world's.
  void Simulate(float dt, int groundedWheels, float gravity);
  // The suspension's ray from the body object's pose of this step (its origin and basis); false when
  // the wheel has no live body.
  bool PlaceRay(const btVector3& bodyPos, const btMatrix3x3& bodyBasis);
  // Off the ground, its suspension fully out.
  void Unground();
  // Casts the placed ray against the objects the body's broadphase query found.
  void CastAmong(const std::vector<const btCollisionObject*>& candidates);
  void ApplyPending();

  bool registered_ = false;
  Ref<Rigidbody> body_;
  bool grounded_ = false;
  bool placed_ = false;  // its ray placed this step
  WheelHit hit_;
  float hitDistance_ = 0.f;
  float compression_ = 0.f;
  float bottomedOut_ = 0.f;  // how far the ground reaches past the end of the travel, into the wheel
  float lastCompression_ = 0.f;
  float rpm_ = 0.f;
  float spinDeg_ = 0.f;
  float angularVelocity_ = 0.f;  // rad/s
  int wheelsOnBody_ = 4;
  Vector3 up_, forward_;
  Vector3 rayFrom_, rayTo_;
  // The wheel's local pose as last read and its ray's frame in the body's frame worked out from it.
  bool localFrameValid_ = false;
  Vector3 localPos_, localScale_, localCenter_;
  Quaternion localRot_;
  Vector3 relTop_, relUp_, relFwd_;
  bool hasPending_ = false;
  Vector3 pendingImpulse_, pendingAt_, pendingTyre_, pendingTyreAt_, pendingGround_;
};

}  // namespace engine
