/*
 * Measures the platform's motion once per fixed step and passes its changes on to the loose bodies
 * in the trigger. FixedUpdate tracks first, so riders get the newest velocity; the trigger
 * callbacks keep the rider list. Each rider remembers what it was given, so only the difference is
 * added.
 */
#include "game/modes/movers/TriggerParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {
Rigidbody* BodyOf(Collider* other) { return other ? other->GetComponentInParent<Rigidbody>() : nullptr; }

Transform* RiderOf(Collider* other) {
  if (!other) return nullptr;
  if (auto* rb = BodyOf(other)) return rb->transform();
  return other->transform();
}
}  // namespace

void TriggerParent::Start() { Track(); }

// The platform's own motion over the step just run, from its pose; whatever moves it (a body mover,
// a tween of its transform, a parent) counts.
void TriggerParent::Track() {
  Vector3 pos = transform()->position();
  Quaternion rot = transform()->rotation();
  float dt = Time::fixedDeltaTime();
  // The first call has no earlier pose to compare with and only records one.
  if (tracked_ && dt > 0.f) {
    velocity_ = (pos - lastPos_) / dt;
    float angle = 0.f;
    Vector3 axis;
    (rot * Quaternion::Inverse(lastRot_)).ToAngleAxis(angle, axis);
    // Takes the short way round: a turn of 350 degrees counts as -10.
    if (angle > 180.f) angle -= 360.f;
    spin_ = angle == 0.f ? Vector3::zero : axis.normalized() * (angle * Mathf::Deg2Rad / dt);
  }
  lastPos_ = pos;
  lastRot_ = rot;
  tracked_ = true;
}

void TriggerParent::FixedUpdate() {
  Track();
  std::erase_if(riders_, [](const Rider& r) { return !r.t; });
  for (Rider& r : riders_) {
    Rigidbody* rb = r.body.get();
    if (!rb || rb->isKinematic()) continue;
    // Velocity of the platform where the rider's centre of mass stands.
    Vector3 carry = velocity_ + Vector3::Cross(spin_, rb->worldCenterOfMass() - lastPos_);
    // When the platform speeds up from 2 to 3, the rider gains 1 and keeps its own motion.
    Vector3 dv = carry - r.givenVelocity;
    Vector3 dw = spin_ - r.givenSpin;
    if (dv.sqrMagnitude() > 0.f) rb->SetVelocity(rb->velocity() + dv);
    if (dw.sqrMagnitude() > 0.f) rb->SetAngularVelocity(rb->angularVelocity() + dw);
    r.givenVelocity = carry;
    r.givenSpin = spin_;
  }
}

TriggerParent::Rider* TriggerParent::Find(Transform* t) {
  for (Rider& r : riders_) {
    if (r.t.get() == t) return &r;
  }
  return nullptr;
}

void TriggerParent::OnTriggerEnter(Collider* other) {
  Transform* t = RiderOf(other);
  // The platform's own parts never ride it.
  if (!t || t == transform() || transform()->IsChildOf(t)) return;
  if (Rider* r = Find(t)) {
    // A body with several colliders is one rider, let go when the last of them leaves.
    ++r->inside;
    return;
  }
  t->SetParent(transform(), true);
  riders_.push_back({t, BodyOf(other), 1, {}, {}});
}

void TriggerParent::OnTriggerExit(Collider* other) {
  Transform* t = RiderOf(other);
  if (!t || t == transform() || transform()->IsChildOf(t)) return;
  Rider* r = Find(t);
  if (r && --r->inside > 0) return;
  // The velocity passed on is not taken back, so a body leaves with the platform's speed.
  std::erase_if(riders_, [t](const Rider& x) { return x.t.get() == t; });
  t->SetParent(nullptr, true);
}
