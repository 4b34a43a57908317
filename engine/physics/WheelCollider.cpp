#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {
// Share of a bottomed-out wheel's overlap the bump stop pushes back each step.
constexpr float kBumpStopRecovery = 0.2f;
}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
  slip = std::fabs(slip);
  float v;
  if (slip <= extremumSlip) {
    v = extremumSlip > 0 ? extremumValue * (slip / extremumSlip) : extremumValue;
  } else if (slip < asymptoteSlip) {
    float t = (slip - extremumSlip) / (asymptoteSlip - extremumSlip);
    v = extremumValue + (asymptoteValue - extremumValue) * t;
  } else {
    v = asymptoteValue;
  }
  return v * stiffness;
}

WheelCollider::~WheelCollider() {
  if (registered_) PhysicsWorld::Get().RemoveWheel(this);
}

void WheelCollider::OnEnable() {
  body_ = GetComponentInParent<Rigidbody>();
  PhysicsWorld::Get().AddWheel(this);
}

void WheelCollider::OnDisable() {
  PhysicsWorld::Get().RemoveWheel(this);
  grounded_ = false;
}

void WheelCollider::OnTransformParentChanged() { body_ = GetComponentInParent<Rigidbody>(); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

float WheelCollider::sprungMass() const {
  Rigidbody* b = body_.get();
  return b ? b->mass() / static_cast<float>(std::max(wheelsOnBody_, 1)) : 0.f;
}

void WheelCollider::GetWorldPose(Vector3& pos, Quaternion& rot) const {
  Transform* t = transform();
  Vector3 up = t->up();
  float travel = suspensionDistance - compression_;
  pos = t->TransformPoint(center) - up * travel;
  rot = t->rotation() * Quaternion::Euler(0.f, steerAngle, camber) * Quaternion::Euler(spinDeg_, 0.f, 0.f);
}

namespace {

// Nearest hit of a wheel's ray: not its own body, not triggers, and only layers its layer collides with.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
  WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject* self, int layer)
      : ClosestRayResultCallback(from, to), self_(self), mask_(Physics::CollisionMaskOf(layer)) {
    // For shapes other than boxes: the default sub-simplex cast is the less accurate one.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self_ || o->getUserIndex() == 3 || o->getUserIndex() == 0) return false;
    auto* c = static_cast<Component*>(o->getUserPointer());
    if (!c->IsAlive()) return false;
    return (mask_ >> PhysicsWorld::LayerOf(o)) & 1u;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
    if (!c || !c->IsAlive() || c->isTrigger()) return m_closestHitFraction;
    hit = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  const btCollisionObject* self_;
  std::uint32_t mask_;
  Collider* hit = nullptr;
};

}  // namespace

bool WheelCollider::PlaceRay(const Vector3& bodyPos, const Quaternion& bodyRot) {
  lastCompression_ = compression_;
  grounded_ = false;
  Rigidbody* b = body_.get();
  if (!b || !b->Live() || !IsAlive()) {
    compression_ = 0;
    return false;
  }
  // Bullet has moved the body but not yet our transforms: place the wheel by the body's new pose.
  Transform* t = transform();
  Transform* bt = b->transform();
  Vector3 relTop, relUp, relFwd;
  if (t->parent() == bt && bt->localScale() == Vector3::one) {
    // The usual case, a wheel right under the body: its local pose is the pose in the body's frame.
    relTop = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), center);
    relUp = t->localRotation() * Vector3::up;
    relFwd = t->localRotation() * Vector3::forward;
  } else {
    Quaternion toBody = Quaternion::Inverse(bt->rotation());
    relTop = toBody * (t->TransformPoint(center) - bt->position());
    relUp = toBody * t->up();
    relFwd = toBody * t->forward();
  }
  up_ = bodyRot * relUp;
  forward_ = bodyRot * relFwd;
  rayFrom_ = bodyPos + bodyRot * relTop;
  rayTo_ = rayFrom_ - up_ * (suspensionDistance + radius);
  return true;
}

void WheelCollider::CastAmong(const std::vector<const btCollisionObject*>& candidates) {
  Rigidbody* b = body_.get();
  const float length = suspensionDistance + radius;
  const btVector3 from = ToBt(rayFrom_), to = ToBt(rayTo_);
  WheelRay ray(from, to, b->body_.get(), gameObject()->layer());
  PhysicsWorld::Get().RayTestAmong(from, to, candidates, ray);
  if (!ray.hasHit() || !ray.hit) {
    compression_ = 0;
    return;
  }
  float dist = ray.m_closestHitFraction * length;
  compression_ = Mathf::Clamp(suspensionDistance + radius - dist, 0.f, suspensionDistance);
  bottomedOut_ = std::max(radius - dist, 0.f);
  grounded_ = true;
  hitDistance_ = dist;
  hit_ = {};
  hit_.point = FromBt(ray.m_hitPointWorld);
  hit_.normal = FromBt(ray.m_hitNormalWorld).normalized();
  hit_.collider = ray.hit;
}

void WheelCollider::Simulate(float dt, int groundedWheels) {
  Rigidbody* rb = body_.get();
  btRigidBody* body = rb->body_.get();
  const float inertia = std::max(0.5f * mass * radius * radius, 1e-3f);

  if (!grounded_) {
    // A wheel in the air spins up under the motor and down under the brake and its own damping.
    angularVelocity_ += motorTorque / inertia * dt;
    float slow = (brakeTorque + wheelDampingRate) / inertia * dt;
    angularVelocity_ = std::fabs(angularVelocity_) <= slow ? 0.f : angularVelocity_ - std::copysign(slow, angularVelocity_);
    rpm_ = angularVelocity_ * 60.f / (2.f * Mathf::PI);
    spinDeg_ = std::fmod(spinDeg_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.f);
    if (motorTorque != 0.f) body->activate(true);
    return;
  }

  Vector3 up = up_;
  Vector3 n = hit_.normal;
  btVector3 com = body->getWorldTransform().getOrigin();
  Vector3 at = hit_.point + up * forceAppPointDistance;

  // Suspension: spring on compression and damper on its rate (the closing speed of the body on the
  // ground along the suspension, which stays sane when a wheel lands); it can only push.
  Vector3 vTop = FromBt(body->getVelocityInLocalPoint(ToBt(hit_.point + up * radius) - com));
  if (Rigidbody* g = hit_.collider->attachedRigidbody()) vTop -= g->GetPointVelocity(hit_.point);
  float rate = -Vector3::Dot(vTop, up);
  // The sprung mass's weight plus the spring about the target position: at rest the car stands with
  // its suspension at the target.
  float weight = sprungMass() * Physics::gravity().magnitude() * std::max(Vector3::Dot(up, Vector3::up), 0.f);
  float target = suspensionDistance * Mathf::Clamp01(suspensionSpring.targetPosition);
  float force = weight + suspensionSpring.spring * (compression_ - target) + suspensionSpring.damper * rate;
  if (force < 0) force = 0;
  // Load for the tyre's grip: the suspension's push, but never more than twice the wheel's share of the
  // weight, so that a damper spike on a kerb or a landing cannot give a grip the chassis could not hold.
  float load = std::min(force, 2.f * weight);
  // Bump stop: at the end of its travel the suspension stops the body's closing (and the part of the
  // wheel pushed past the end) within the step instead of letting it through onto the body.
  if (compression_ >= suspensionDistance && (rate > 0.f || bottomedOut_ > 0.f)) {
    float shareUp = 1.f / (body->computeImpulseDenominator(ToBt(hit_.point), ToBt(up)) * groundedWheels);
    float stop = (std::max(rate, 0.f) + kBumpStopRecovery * bottomedOut_ / dt) * shareUp / dt;
    force = std::max(force, weight) + stop;
  }

  // Tyre frame on the ground.
  Vector3 fwd = steerAngle != 0.f ? Quaternion::AngleAxis(steerAngle, up) * forward_ : forward_;
  fwd = Vector3::ProjectOnPlane(fwd, n).normalized();
  Vector3 side = Vector3::Cross(n, fwd).normalized();
  Vector3 v = FromBt(body->getVelocityInLocalPoint(ToBt(hit_.point) - com));
  if (Rigidbody* g = hit_.collider->attachedRigidbody()) v -= g->GetPointVelocity(hit_.point);
  float vf = Vector3::Dot(v, fwd);
  float vs = Vector3::Dot(v, side);
  float shareF = 1.f / (body->computeImpulseDenominator(ToBt(at), ToBt(fwd)) * groundedWheels);
  float shareS = 1.f / (body->computeImpulseDenominator(ToBt(at), ToBt(side)) * groundedWheels);

  // Longitudinal: drive, then brake up to what stops the wheel in this step; grip scales with load.
  float fx = motorTorque / radius;
  float brake = brakeTorque / radius + (motorTorque == 0.f ? wheelDampingRate : 0.f);
  float stop = std::fabs(vf) * shareF / dt;
  fx -= std::copysign(std::min(brake, stop), vf);
  float maxFx = load * forwardFriction.extremumValue * forwardFriction.stiffness;
  float fwdSlip = maxFx > 1.f ? fx / maxFx * forwardFriction.extremumSlip : 0.f;
  fx = Mathf::Clamp(fx, -maxFx, maxFx);
  // Lateral: take out the sideways velocity, as far as the grip at this slip goes.
  float speed = std::max(std::sqrt(vf * vf + vs * vs), 0.5f);
  float sideSlip = vs / speed;
  float maxFy = load * sidewaysFriction.Evaluate(std::max(std::fabs(sideSlip), sidewaysFriction.extremumSlip));
  float fy = Mathf::Clamp(-vs * shareS / dt, -maxFy, maxFy);
  // Applied together with the other wheels' once all are worked out from the same velocities.
  pendingImpulse_ = up * (force * dt);
  pendingAt_ = hit_.point;
  pendingTyre_ = (fwd * fx + side * fy) * dt;
  pendingTyreAt_ = at;
  pendingGround_ = -(fwd * fx + side * fy + up * force) * dt;
  hasPending_ = true;

  angularVelocity_ = vf / radius;
  rpm_ = angularVelocity_ * 60.f / (2.f * Mathf::PI);
  spinDeg_ += angularVelocity_ * dt * Mathf::Rad2Deg;
  if (std::fabs(spinDeg_) >= 360.f) spinDeg_ = std::fmod(spinDeg_, 360.f);
  hit_.force = force;
  hit_.forwardDir = fwd;
  hit_.sidewaysDir = side;
  hit_.forwardSlip = fwdSlip;
  hit_.sidewaysSlip = sideSlip;
  if (motorTorque != 0.f || std::fabs(vf) > 0.05f) body->activate(true);
}

void WheelCollider::ApplyPending() {
  if (!hasPending_) return;
  hasPending_ = false;
  Rigidbody* rb = body_.get();
  if (!rb || !rb->Live()) return;
  btRigidBody* body = rb->body_.get();
  btVector3 com = body->getWorldTransform().getOrigin();
  body->applyImpulse(ToBt(pendingImpulse_), ToBt(pendingAt_) - com);
  body->applyImpulse(ToBt(pendingTyre_), ToBt(pendingTyreAt_) - com);
  Rigidbody* g = hit_.collider && hit_.collider->IsAlive() ? hit_.collider->attachedRigidbody() : nullptr;
  if (g && g != rb && g->Live() && !g->isKinematic()) {
    g->body_->applyImpulse(ToBt(pendingGround_), ToBt(pendingAt_) - g->body_->getWorldTransform().getOrigin());
    g->body_->activate(true);
  }
}

}  // namespace engine
