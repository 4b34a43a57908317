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

// Exactly equal (the math types' == allows a small difference).
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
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

// Nearest hit of a wheel's ray among the candidates of its body (which hold neither the body itself nor
// triggers), on the layers its layer collides with.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
  WheelRay(const btVector3& from, const btVector3& to, int layer)
      : ClosestRayResultCallback(from, to), mask_(Physics::CollisionMaskOf(layer)) {
    // For shapes other than boxes: the default sub-simplex cast is the less accurate one.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return (mask_ >> PhysicsWorld::LayerOf(o)) & 1u;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
    if (!c || !c->IsAlive() || c->isTrigger()) return m_closestHitFraction;
    hit = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  std::uint32_t mask_;
  Collider* hit = nullptr;
};

}  // namespace

void WheelCollider::Unground() {
  grounded_ = false;
  placed_ = false;
  compression_ = 0;
}

bool WheelCollider::PlaceRay(const btVector3& bodyPos, const btMatrix3x3& bodyBasis) {
  lastCompression_ = compression_;
  grounded_ = false;
  placed_ = false;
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
    // The usual case, a wheel right under the body: its local pose is the pose in the body's frame,
    // worked out again only when that pose or the centre changed.
    const Quaternion& q = t->localRotation();
    if (!(localFrameValid_ && Same(q, localRot_) && Same(t->localPosition(), localPos_) &&
          Same(t->localScale(), localScale_) && Same(center, localCenter_))) {
      localRot_ = q;
      localPos_ = t->localPosition();
      localScale_ = t->localScale();
      localCenter_ = center;
      relTop_ = localPos_ + q * Vector3::Scale(localScale_, center);
      relUp_ = q * Vector3::up;
      relFwd_ = q * Vector3::forward;
      localFrameValid_ = true;
    }
    relTop = relTop_;
    relUp = relUp_;
    relFwd = relFwd_;
  } else {
    Quaternion toBody = Quaternion::Inverse(bt->rotation());
    relTop = toBody * (t->TransformPoint(center) - bt->position());
    relUp = toBody * t->up();
    relFwd = toBody * t->forward();
  }
  up_ = FromBt(bodyBasis * ToBt(relUp));
  forward_ = FromBt(bodyBasis * ToBt(relFwd));
  rayFrom_ = FromBt(bodyPos + bodyBasis * ToBt(relTop));
  rayTo_ = rayFrom_ - up_ * (suspensionDistance + radius);
  placed_ = true;
  return true;
}

void WheelCollider::CastAmong(const std::vector<const btCollisionObject*>& candidates) {
  const float length = suspensionDistance + radius;
  const btVector3 from = ToBt(rayFrom_), to = ToBt(rayTo_);
  WheelRay ray(from, to, gameObject()->layer());
  PhysicsWorld::RayTestAmong(from, to, candidates, ray);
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

void WheelCollider::Simulate(float dt, int groundedWheels, float gravity) {
  Rigidbody* rb = body_.get();
  btRigidBody* body = rb->body_.get();

  if (!grounded_) {
    // A wheel in the air spins up under the motor and down under the brake and its own damping.
    const float inertia = std::max(0.5f * mass * radius * radius, 1e-3f);
    angularVelocity_ += motorTorque / inertia * dt;
    float slow = (brakeTorque + wheelDampingRate) / inertia * dt;
    angularVelocity_ = std::fabs(angularVelocity_) <= slow ? 0.f : angularVelocity_ - std::copysign(slow, angularVelocity_);
    rpm_ = angularVelocity_ * 60.f / (2.f * Mathf::PI);
    spinDeg_ = std::fmod(spinDeg_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.f);
    if (motorTorque != 0.f) body->activate(true);
    return;
  }

  const Vector3 up = up_;
  const Vector3 n = hit_.normal;
  const btVector3 com = body->getWorldTransform().getOrigin();
  const Vector3 at = hit_.point + up * forceAppPointDistance;
  // Velocity of the wheel's contact against the ground's, and of the top of the wheel along the
  // suspension; the ground's point velocity is read once for both.
  const btVector3 spin = body->getAngularVelocity();
  Vector3 v = FromBt(body->getLinearVelocity() + spin.cross(ToBt(hit_.point) - com));
  const Vector3 vTop = v + FromBt(spin.cross(ToBt(up * radius)));
  Vector3 ground = Vector3::zero;
  if (Rigidbody* g = hit_.collider->attachedRigidbody()) ground = g->GetPointVelocity(hit_.point);
  v -= ground;

  // Suspension: spring on compression and damper on its rate (the closing speed of the body on the
  // ground along the suspension, which stays sane when a wheel lands); it can only push.
  float rate = -Vector3::Dot(vTop - ground, up);
  // The sprung mass's weight plus the spring about the target position: at rest the car stands with
  // its suspension at the target.
  float weight = rb->mass() / static_cast<float>(std::max(wheelsOnBody_, 1)) * gravity * std::max(up.y, 0.f);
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

  // Tyre frame on the ground: the wheel's heading turned by the steering about the suspension (which
  // stands square to the heading), laid on the ground.
  Vector3 fwd = forward_;
  if (steerAngle != 0.f) {
    const float rad = steerAngle * Mathf::Deg2Rad;
    fwd = forward_ * std::cos(rad) + Vector3::Cross(up, forward_) * std::sin(rad);
  }
  fwd = Vector3::ProjectOnPlane(fwd, n).normalized();
  const Vector3 side = Vector3::Cross(n, fwd);  // both unit and square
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
  const Vector3 tyre = fwd * fx + side * fy;
  pendingImpulse_ = up * (force * dt);
  pendingAt_ = hit_.point;
  pendingTyre_ = tyre * dt;
  pendingTyreAt_ = at;
  pendingGround_ = -(tyre + up * force) * dt;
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
