/*
 * Builds Bullet constraints from joint settings and keeps them current. Setters store a value and
 * mark a registered joint dirty in PhysicsWorld, while the break force and hinge limits go
 * straight to the built constraint. Build works out the anchor and axis in world space and
 * converts them into each body's centre-of-mass frame, or into a world frame when no other body is
 * given. ShiftFrames corrects those frames when a centre of mass moves, so the constraint need not
 * be rebuilt for that.
 */
#include "engine/physics/Joint.h"

#include <cmath>

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

Joint::Joint() = default;

// The world works with raw joint pointers, so a joint that is still registered must be taken out
// before its memory goes.
Joint::~Joint() {
  if (registered_) PhysicsWorld::Get().RemoveJoint(this);
}

// Build needs a body on this side, so one is added if the object has none.
void Joint::Awake() {
  if (!GetComponent<Rigidbody>()) gameObject()->AddComponent<Rigidbody>();
}

void Joint::OnEnable() { PhysicsWorld::Get().AddJoint(this); }
void Joint::OnDisable() { PhysicsWorld::Get().RemoveJoint(this); }

// Before registration the setters just store their values, and there is nothing to mark.
void Joint::Changed() {
  if (registered_) PhysicsWorld::Get().MarkDirty(this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connected_ = body;
  Changed();
}
void Joint::SetAnchor(const Vector3& a) {
  anchor_ = a;
  Changed();
}
void Joint::SetAxis(const Vector3& a) {
  axis_ = a;
  Changed();
}
void Joint::SetConnectedAnchor(const Vector3& a) {
  connectedAnchor_ = a;
  Changed();
}
void Joint::SetAutoConfigureConnectedAnchor(bool on) {
  autoAnchor_ = on;
  Changed();
}
void Joint::SetBreakForce(float f) {
  breakForce_ = f;
  if (constraint_) {
    // Bullet compares impulses, not forces: with a step of 0.02 s, a force of 1000 gives a
    // threshold of 20. The step length is read at this moment. An infinite force stays infinite
    // after the product and is replaced by Bullet's own largest value, meaning no break.
    float threshold = f * Time::fixedDeltaTime();
    constraint_->setBreakingImpulseThreshold(std::isfinite(threshold) ? threshold : SIMD_INFINITY);
  }
}

Vector3 Joint::WorldAnchor() const { return transform()->TransformPoint(anchor_); }
// A zero axis cannot be normalized, so the object's right direction takes its place; the frame
// builders need a unit vector.
Vector3 Joint::WorldAxis() const {
  Vector3 a = transform()->TransformDirection(axis_);
  return a.sqrMagnitude() > 1e-10f ? a.normalized() : transform()->right();
}

namespace {

// A frame at a world point with its x axis along `axis`, in the body's centre-of-mass frame.
btTransform FrameIn(const btRigidBody& body, const Vector3& worldPoint, const Vector3& worldAxis) {
  btVector3 x = ToBt(worldAxis);
  btVector3 y, z;
  // Supplies two unit vectors at right angles to x, which must have unit length itself.
  btPlaneSpace1(x, y, z);
  // The constructor takes its values row by row, so x, y and z end up as the columns, which are
  // the axes of the frame.
  btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
  btTransform world(basis, ToBt(worldPoint));
  return body.getWorldTransform().inverse() * world;
}

// Same basis as FrameIn but left in world space, for use with Bullet's fixed body, which sits at
// the origin without rotation.
btTransform WorldFrame(const Vector3& worldPoint, const Vector3& worldAxis) {
  btVector3 x = ToBt(worldAxis);
  btVector3 y, z;
  btPlaneSpace1(x, y, z);
  btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
  return btTransform(basis, ToBt(worldPoint));
}

}  // namespace

// The connected frame: where the anchor is now (automatic), or the connected anchor given in the
// connected body's frame (or the world's).
static Vector3 ConnectedPoint(const Joint& j, Rigidbody* other, bool autoAnchor, const Vector3& worldAnchor) {
  // Both frames then share one world point, so the new constraint starts without pulling the
  // bodies together.
  if (autoAnchor) return worldAnchor;
  return other ? other->transform()->TransformPoint(j.connectedAnchor()) : j.connectedAnchor();
}

std::unique_ptr<btTypedConstraint> HingeJoint::Build(Rigidbody& self, Rigidbody* other) {
  Vector3 anchor = WorldAnchor();
  Vector3 axis = WorldAxis();
  btRigidBody& a = *self.body_;
  btTransform fa = FrameIn(a, anchor, axis);
  // A hinge turns about the frames' z axis in Bullet: rotate x onto z.
  btTransform toZ(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI));
  // Both sides get the same axis and the same turn, so the angle is zero in the pose in which the
  // hinge is built. A rebuild starts counting again from the pose at that time.
  fa = fa * toZ;
  Vector3 cp = ConnectedPoint(*this, other, autoConfigureConnectedAnchor(), anchor);
  if (other) {
    btTransform fb = FrameIn(*other->body_, cp, axis) * toZ;
    return std::make_unique<btHingeConstraint>(a, *other->body_, fa, fb);
  }
  btTransform fb = WorldFrame(cp, axis) * toZ;
  return std::make_unique<btHingeConstraint>(a, btTypedConstraint::getFixedBody(), fa, fb);
}

void HingeJoint::Apply() {
  auto* h = static_cast<btHingeConstraint*>(constraint());
  // The limit setters can run before the constraint exists; the values then wait in the joint's
  // fields.
  if (!h) return;
  if (useLimits_) {
    float lo = limits_.min * Mathf::Deg2Rad, hi = limits_.max * Mathf::Deg2Rad;
    // Bullet reads a lower limit above the upper one as no limit, so reversed input must be
    // swapped. A min of 90 and a max of -30 become about -0.524 and 1.571 radians.
    if (lo > hi) std::swap(lo, hi);
    // Relaxation near 1 keeps the bounce of the limit; lower values absorb it.
    h->setLimit(lo, hi, 0.9f, 0.3f, Mathf::Clamp(limits_.bounciness, 0.f, 1.f));
  } else {
    h->setLimit(1.f, -1.f);  // lower above upper: free
  }
}

// Frame origins are measured from the centre of mass. If that moves up by 0.2, an origin at height
// 0.5 becomes 0.3 and stays at the same point of the body. The constraint must already be built.
void HingeJoint::ShiftFrames(const btVector3& self, const btVector3& other) {
  auto* h = static_cast<btHingeConstraint*>(constraint());
  btTransform a = h->getFrameOffsetA(), b = h->getFrameOffsetB();
  a.setOrigin(a.getOrigin() - self);
  b.setOrigin(b.getOrigin() - other);
  h->setFrames(a, b);
}

// Gives 0 while no constraint is built.
float HingeJoint::angle() const {
  auto* h = static_cast<btHingeConstraint*>(constraint());
  return h ? h->getHingeAngle() * Mathf::Rad2Deg : 0.f;
}

// Both frames are placed at this body's centre of mass with the same world orientation, so the
// bodies are held in their relative pose at build time. The anchor and axis settings have no part
// in it.
std::unique_ptr<btTypedConstraint> FixedJoint::Build(Rigidbody& self, Rigidbody* other) {
  btRigidBody& a = *self.body_;
  Vector3 anchor = self.worldCenterOfMass();
  btTransform fa = FrameIn(a, anchor, Vector3::right);
  if (other) {
    btTransform fb = FrameIn(*other->body_, anchor, Vector3::right);
    return std::make_unique<btFixedConstraint>(a, *other->body_, fa, fb);
  }
  return std::make_unique<btFixedConstraint>(a, btTypedConstraint::getFixedBody(), fa, WorldFrame(anchor, Vector3::right));
}

namespace {
// Fixed and configurable joints are both six-axis constraints underneath.
void Shift6Dof(btTypedConstraint* c, const btVector3& self, const btVector3& other) {
  // The cast also holds for fixed joints, because btFixedConstraint derives from this class.
  auto* d = static_cast<btGeneric6DofSpring2Constraint*>(c);
  btTransform a = d->getFrameOffsetA(), b = d->getFrameOffsetB();
  a.setOrigin(a.getOrigin() - self);
  b.setOrigin(b.getOrigin() - other);
  d->setFrames(a, b);
}
}  // namespace

void FixedJoint::ShiftFrames(const btVector3& self, const btVector3& other) { Shift6Dof(constraint(), self, other); }
void ConfigurableJoint::ShiftFrames(const btVector3& self, const btVector3& other) {
  Shift6Dof(constraint(), self, other);
}

std::unique_ptr<btTypedConstraint> ConfigurableJoint::Build(Rigidbody& self, Rigidbody* other) {
  Vector3 anchor = WorldAnchor();
  Vector3 axis = WorldAxis();
  btRigidBody& a = *self.body_;
  btTransform fa = FrameIn(a, anchor, axis);
  Vector3 cp = ConnectedPoint(*this, other, autoConfigureConnectedAnchor(), anchor);
  std::unique_ptr<btGeneric6DofSpring2Constraint> c;
  if (other) {
    c = std::make_unique<btGeneric6DofSpring2Constraint>(a, *other->body_, fa, FrameIn(*other->body_, cp, axis));
  } else {
    c = std::make_unique<btGeneric6DofSpring2Constraint>(a, btTypedConstraint::getFixedBody(), fa, WorldFrame(cp, axis));
  }
  // Turns a motion setting into Bullet's range for one axis: equal limits lock it, and a lower
  // limit above the upper frees it. A linearLimit of 0.05 allows -0.05 to 0.05 along the joint's
  // own axes.
  auto lin = [&](ConfigurableJointMotion m, float& lo, float& hi) {
    switch (m) {
      case ConfigurableJointMotion::Locked: lo = hi = 0; break;
      case ConfigurableJointMotion::Limited: lo = -linearLimit, hi = linearLimit; break;
      case ConfigurableJointMotion::Free: lo = 1, hi = -1; break;
    }
  };
  // Same scheme in radians: a limit of 30 degrees becomes about -0.524 to 0.524. Only the X axis
  // can have uneven bounds.
  auto ang = [](ConfigurableJointMotion m, float l, float h, float& lo, float& hi) {
    switch (m) {
      case ConfigurableJointMotion::Locked: lo = hi = 0; break;
      case ConfigurableJointMotion::Limited: lo = l * Mathf::Deg2Rad, hi = h * Mathf::Deg2Rad; break;
      case ConfigurableJointMotion::Free: lo = 1, hi = -1; break;
    }
  };
  // The arrays serve the linear limits first and the angular ones after; each motion case writes
  // both ends, so no linear value carries over.
  float l[3] = {0, 0, 0}, h[3] = {0, 0, 0};
  lin(xMotion, l[0], h[0]);
  lin(yMotion, l[1], h[1]);
  lin(zMotion, l[2], h[2]);
  c->setLinearLowerLimit(btVector3(l[0], l[1], l[2]));
  c->setLinearUpperLimit(btVector3(h[0], h[1], h[2]));
  ang(angularXMotion, lowAngularXLimit, highAngularXLimit, l[0], h[0]);
  ang(angularYMotion, -angularYLimit, angularYLimit, l[1], h[1]);
  ang(angularZMotion, -angularZLimit, angularZLimit, l[2], h[2]);
  c->setAngularLowerLimit(btVector3(l[0], l[1], l[2]));
  c->setAngularUpperLimit(btVector3(h[0], h[1], h[2]));
  return c;
}

}  // namespace engine
