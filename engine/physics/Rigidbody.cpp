/*
 * Keeps a body's settings and carries them, with forces, velocities and poses, to its Bullet body.
 * Mass, gravity, kinematic and centre of mass changes only mark the body dirty for PhysicsWorld to
 * apply at its next flush, while damping, constraints and collision detection go straight to an
 * existing body. Calls that need an up-to-date body run EnsureBuilt first and still check for
 * null, as an unregistered one may have none. The Bullet body's origin is the centre of mass, so
 * poses are converted by com_.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (registered_) PhysicsWorld::Get().RemoveBody(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(this); }
void Rigidbody::OnDisable() {
  // Read before the body leaves the world: velocity() answers from preVel_ when there is no Bullet
  // body.
  if (body_) preVel_ = FromBt(body_->getLinearVelocity());
  PhysicsWorld::Get().RemoveBody(this);
}
void Rigidbody::OnTransformParentChanged() {
  if (registered_) PhysicsWorld::Get().MarkDirty(this);
  // Colliders below may now sit under another body.
  for (Collider* c : GetComponentsInChildren<Collider>(true)) PhysicsWorld::Get().MarkDirty(c);
}

// Flushes the structure changes of the whole world, not just this body's.
void Rigidbody::EnsureBuilt() const {
  if (registered_ && (dirty_ || !body_)) PhysicsWorld::Get().Flush();
}

void Rigidbody::ApplyMassProps() {
  if (registered_) PhysicsWorld::Get().MarkDirty(this);
}

void Rigidbody::ApplyDamping() {
  if (!body_) return;
  // Our drag divides the velocity by (1 + drag·dt) each step; Bullet multiplies by (1 − d)^dt.
  float dt = Time::fixedDeltaTime();
  auto toBt = [dt](float d) {
    if (d <= 0.f) return 0.f;
    // Solves (1 − d)^dt = 1 / (1 + drag·dt) for d. With drag 1 and dt 0.02 the step factor is
    // 0.9804, and d = 1 − 0.9804^50 ≈ 0.63. The result holds for this step length only.
    return 1.f - std::pow(1.f / (1.f + d * dt), 1.f / dt);
  };
  body_->setDamping(toBt(drag_), toBt(angularDrag_));
}

void Rigidbody::SetConstraints(int flags) {
  constraints_ = flags;
  ApplyConstraints();
}

void Rigidbody::ApplyConstraints() {
  if (!body_) return;
  // A factor of 0 cancels motion on that axis. Flags 4 | 16 give linear (1, 0, 1) and angular (0,
  // 1, 1).
  auto free = [this](int flag) { return (constraints_ & flag) ? 0.f : 1.f; };
  body_->setLinearFactor(btVector3(free(FreezePositionX), free(FreezePositionY), free(FreezePositionZ)));
  body_->setAngularFactor(btVector3(free(FreezeRotationX), free(FreezeRotationY), free(FreezeRotationZ)));
}

void Rigidbody::ApplyCcd() {
  if (!body_ || !compound_) return;
  // A zero threshold turns sweeping off, also as an obstacle for other swept bodies; an empty
  // compound has no size to derive one from.
  if (ccd_ == CollisionDetectionMode::Discrete || compound_->getNumChildShapes() == 0) {
    body_->setCcdMotionThreshold(0);
    body_->setCcdSweptSphereRadius(0);
    return;
  }
  btVector3 lo, hi;
  compound_->getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 e = (hi - lo) * 0.5f;
  // Sized by the thinnest half extent: bounds of 1 x 2 x 4 give r = 0.5, a sphere radius of 0.4
  // and a sweep for moves above 0.25 per step.
  float r = std::min({e.x(), e.y(), e.z()});
  body_->setCcdSweptSphereRadius(r * 0.8f);
  body_->setCcdMotionThreshold(r * 0.5f);
}

void Rigidbody::SetMass(float m) {
  // Bullet takes mass 0 for a static body, so zero, negative and NaN values become a tiny mass.
  mass_ = m > 1e-7f ? m : 1e-7f;
  ApplyMassProps();
}

void Rigidbody::SetDrag(float d) {
  drag_ = d < 0 ? 0 : d;
  ApplyDamping();
}

void Rigidbody::SetAngularDrag(float d) {
  angularDrag_ = d < 0 ? 0 : d;
  ApplyDamping();
}

void Rigidbody::SetUseGravity(bool on) {
  if (useGravity_ == on) return;
  useGravity_ = on;
  ApplyMassProps();
}

void Rigidbody::SetIsKinematic(bool on) {
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  ApplyMassProps();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode m) {
  ccd_ = m;
  ApplyCcd();
}

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : preVel_; }

void Rigidbody::SetVelocity(const Vector3& v) {
  EnsureBuilt();
  if (!body_) {
    preVel_ = v;
    return;
  }
  if (isKinematic_) return;
  body_->setLinearVelocity(ToBt(v));
  // Setting a zero velocity leaves a sleeping body asleep.
  if (v.sqrMagnitude() > 0) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return body_ ? FromBt(body_->getAngularVelocity()) : Vector3::zero; }

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  EnsureBuilt();
  if (!body_ || isKinematic_) return;
  body_->setAngularVelocity(ToBt(w));
  if (w.sqrMagnitude() > 0) body_->activate(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  EnsureBuilt();
  if (body_) return FromBt(body_->getWorldTransform().getOrigin());
  return transform()->TransformPoint(com_);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  if (!body_) return preVel_;
  // Bullet wants the offset from the centre of mass and adds spin × offset: a spin of (0, 2, 0) at
  // offset (3, 0, 0) adds (0, 0, -6).
  btVector3 rel = ToBt(worldPoint) - body_->getWorldTransform().getOrigin();
  return FromBt(body_->getVelocityInLocalPoint(rel));
}

Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& localPoint) const {
  return GetPointVelocity(transform()->TransformPoint(localPoint));
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  // comSet_ is part of the test because a computed centre that happens to equal `local` must still
  // become a fixed one.
  if (comSet_ && local.x == com_.x && local.y == com_.y && local.z == com_.z) return;  // no rebuild for nothing
  com_ = local;
  comSet_ = true;
  ApplyMassProps();
}

void Rigidbody::ResetCenterOfMass() {
  comSet_ = false;
  ApplyMassProps();
}

Vector3 Rigidbody::inertiaTensor() const {
  EnsureBuilt();
  if (!body_) return Vector3::one;
  btVector3 inv = body_->getInvInertiaDiagLocal();
  // An inverse of 0 means the axis cannot be turned; it is reported as 0 instead of dividing by
  // it.
  auto f = [](btScalar x) { return x > 0 ? 1.f / x : 0.f; };
  return {f(inv.x()), f(inv.y()), f(inv.z())};
}

void Rigidbody::ResetInertiaTensor() { ApplyMassProps(); }

Vector3 Rigidbody::position() const {
  EnsureBuilt();
  if (!body_ || !inWorld_) return transform()->position();
  const btTransform& tf = body_->getWorldTransform();
  // Takes the turned centre offset off again: with com_ (0, 1, 0), a quarter turn about z and the
  // body at (5, 0, 0), the object is at (6, 0, 0).
  return FromBt(tf.getOrigin()) - FromBt(tf.getRotation()) * com_;
}

Quaternion Rigidbody::rotation() const {
  EnsureBuilt();
  if (!body_ || !inWorld_) return transform()->rotation();
  return FromBt(body_->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(const Vector3& p) {
  transform()->SetPosition(p);
  // Drops a pending move, which would otherwise pull the body away from the new place.
  if (isKinematic_) hasMoveTarget_ = false;
  PhysicsWorld::Get().Sync();
  if (Live() && isKinematic_) {
    btTransform tf(ToBt(transform()->rotation()), ToBt(p));
    tf = tf * btTransform(btQuaternion::getIdentity(), ToBt(com_));
    body_->setWorldTransform(tf);
    // Bullet derives a kinematic body's velocity from the difference between these two poses, so
    // setting both keeps a teleport from counting as motion.
    body_->setInterpolationWorldTransform(tf);
  }
}

void Rigidbody::SetRotation(const Quaternion& q) {
  transform()->SetRotation(q);
  // Only this body: the next step syncs whatever else moved with it (a roll in the air does this every
  // step, and a sync of the whole world each time costs more than the step).
  if (isKinematic_) {
    PhysicsWorld::Get().Sync();
  } else {
    PhysicsWorld::Get().SyncBody(this);
  }
}

void Rigidbody::MovePosition(const Vector3& p) {
  if (!isKinematic_) {
    SetPosition(p);
    return;
  }
  // The target is a whole pose. The first call fills the other half from the object; a later one
  // keeps what MoveRotation set.
  if (!hasMoveTarget_) moveRot_ = transform()->rotation();
  movePos_ = p;
  hasMoveTarget_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  if (!isKinematic_) {
    SetRotation(q);
    return;
  }
  if (!hasMoveTarget_) movePos_ = transform()->position();
  moveRot_ = q;
  hasMoveTarget_ = true;
}

namespace {
// Converts a force of the given mode into the impulse of one step.
btVector3 ImpulseOf(const Vector3& f, ForceMode mode, float mass) {
  float dt = Time::fixedDeltaTime();
  // For f = 10, mass 2 and dt 0.02 the impulses are 0.2, 0.4, 10 and 20, in the order of the
  // cases.
  switch (mode) {
    case ForceMode::Force: return ToBt(f * dt);
    case ForceMode::Acceleration: return ToBt(f * (dt * mass));
    case ForceMode::Impulse: return ToBt(f);
    case ForceMode::VelocityChange: return ToBt(f * mass);
  }
  return ToBt(f);
}
}  // namespace

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
  EnsureBuilt();
  if (!Live() || isKinematic_) return;
  // Changes the velocity at once, so several calls add up; Force and Acceleration count for one
  // fixed step per call.
  body_->applyCentralImpulse(ImpulseOf(f, mode, mass_));
  body_->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) { AddForce(transform()->TransformDirection(f), mode); }

void Rigidbody::AddForceAtPosition(const Vector3& f, const Vector3& worldPoint, ForceMode mode) {
  EnsureBuilt();
  if (!Live() || isKinematic_) return;
  // The offset from the centre of mass makes the impulse turn the body as well.
  btVector3 rel = ToBt(worldPoint) - body_->getWorldTransform().getOrigin();
  body_->applyImpulse(ImpulseOf(f, mode, mass_), rel);
  body_->activate(true);
}

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
  EnsureBuilt();
  if (!Live() || isKinematic_) return;
  float dt = Time::fixedDeltaTime();
  btVector3 tb = ToBt(t);
  switch (mode) {
    case ForceMode::Force: body_->applyTorqueImpulse(tb * dt); break;
    case ForceMode::Impulse: body_->applyTorqueImpulse(tb); break;
    // Acceleration modes ignore the inertia: they change the angular velocity directly.
    case ForceMode::Acceleration: body_->setAngularVelocity(body_->getAngularVelocity() + tb * dt); break;
    case ForceMode::VelocityChange: body_->setAngularVelocity(body_->getAngularVelocity() + tb); break;
  }
  body_->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& t, ForceMode mode) { AddTorque(transform()->TransformDirection(t), mode); }

void Rigidbody::AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  EnsureBuilt();
  if (!Live() || isKinematic_) return;
  Vector3 origin = center - Vector3::up * upwardsModifier;
  // The push acts at the point of the body nearest the explosion (its bounds).
  btVector3 lo, hi;
  body_->getAabb(lo, hi);
  // Clamps the centre into the bounds; a centre inside them is its own nearest point and gets the
  // full force.
  Vector3 p = Vector3::Max(FromBt(lo), Vector3::Min(FromBt(hi), center));
  Vector3 d = p - origin;
  float dist = d.magnitude();
  if (radius > 0.f && Vector3::Distance(p, center) > radius) return;
  // Fall-off is measured from the true centre; the lowered origin only bends the direction. At
  // distance 4 of radius 10 the scale is 0.6.
  float scale = radius > 0.f ? 1.f - Vector3::Distance(p, center) / radius : 1.f;
  Vector3 dir = dist > 1e-5f ? d / dist : Vector3::up;
  AddForceAtPosition(dir * (force * scale), p, mode);
}

void Rigidbody::Sleep() {
  EnsureBuilt();
  if (!body_ || isKinematic_) return;
  // Velocities are cleared so that the body does not resume its old motion when woken.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  EnsureBuilt();
  if (body_) body_->activate(true);
}

// Kinematic bodies and those without a Bullet body never count as sleeping.
bool Rigidbody::IsSleeping() const { return body_ && !isKinematic_ && !body_->isActive(); }

}  // namespace engine
