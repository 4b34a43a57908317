#pragma once
// Rigidbody: puts an object under the physics simulation. Its colliders (on the object and on children
// without a body of their own) form one compound shape. Velocities are of the centre of mass.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Math.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
// World axes along which the simulation may not move or turn a body; combined as flags.
enum RigidbodyConstraints : int {
  RigidbodyConstraintsNone = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);
  int constraints() const { return constraints_; }
  void SetConstraints(int flags);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radPerSecond) { maxAngularVelocity_ = radPerSecond; }
  CollisionDetectionMode collisionDetectionMode() const { return ccd_; }
  void SetCollisionDetectionMode(CollisionDetectionMode m);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vector3& w);
  // Velocity of the body at a world point.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;
  Vector3 GetRelativePointVelocity(const Vector3& localPoint) const;

  // Centre of mass in the object's local frame; computed from the colliders until set.
  Vector3 centerOfMass() const { return com_; }
  void SetCenterOfMass(const Vector3& local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  Vector3 inertiaTensor() const;
  void ResetInertiaTensor();

  // Pose of the body (the object's pose as the simulation sees it).
  Vector3 position() const;
  Quaternion rotation() const;
  // Teleport: moves body and object at once, velocities kept.
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  // Moves a kinematic body over the next step, pushing what it meets with the velocity of the move.
  // A dynamic body is teleported.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

  void AddForce(const Vector3& f, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& f, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& f, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& t, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& t, ForceMode mode = ForceMode::Force);
  // Pushes away from `center`, falling off linearly to nothing at `radius` (0: no fall-off). The
  // upwards modifier moves the centre down by that much, lifting the body.
  void AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier = 0.f,
                         ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // The velocity the body had before the last step's solver.
  const Vector3& preStepVelocity() const { return preVel_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  std::string_view TypeName() const override { return "Rigidbody"; }

 private:
  friend class PhysicsWorld;
  friend class HingeJoint;
  friend class FixedJoint;
  friend class ConfigurableJoint;
  friend class WheelCollider;
  void ApplyMassProps();
  void ApplyDamping();
  void ApplyCcd();
  void ApplyConstraints();
  void EnsureBuilt() const;
  bool Live() const { return body_ != nullptr && inWorld_; }

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  float maxAngularVelocity_ = 7.f;
  int constraints_ = 0;
  CollisionDetectionMode ccd_ = CollisionDetectionMode::Discrete;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  Vector3 com_;
  bool comSet_ = false;

  // Kept by the world.
  bool registered_ = false;
  bool dirty_ = false;
  bool inWorld_ = false;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::vector<Collider*> shapes_;  // compound children, in child order
  Vector3 lastPos_;
  Quaternion lastRot_;
  Vector3 preVel_;
  bool hasMoveTarget_ = false;
  Vector3 movePos_;
  Quaternion moveRot_;
  float dampingDt_ = 0.f;
  int depth_ = 0;  // number of parents, for writing poses parents first
};

}  // namespace engine
