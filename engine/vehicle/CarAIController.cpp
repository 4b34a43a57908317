/*
 * Drives a car by writing its CarController inputs each physics step. FixedUpdate picks a point to
 * head for, the current waypoint or the chased transform, turns its bearing into steering, bends
 * that by ray probes and then sets gas and brake. A car that pushes without moving fills
 * stuckFor_; past stuckTime, reverseLeft_ takes over the inputs until it runs out. OnTriggerEnter
 * can supply the chase target through the sphere that EnsureDetector keeps. Awake must run first,
 * since the inputs are reached through car_.
 */
#include "engine/vehicle/CarAIController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/vehicle/CarController.h"

namespace engine {

void CarWaypointsContainer::Awake() {
  if (!waypoints.empty()) return;
  for (Transform* t : transform()->children()) waypoints.emplace_back(t);
}

void CarAIController::Awake() { car_ = GetComponent<CarController>(); }

// Reuses a child named Detector if there is one; once the sphere is known, later calls only bring
// its radius up to date.
void CarAIController::EnsureDetector() {
  if (detector_) {
    if (detector_->radius() != detectorRadius) detector_->SetRadius(detectorRadius);
    return;
  }
  Transform* existing = transform()->Find("Detector");
  GameObject* d = existing ? existing->gameObject() : GameObject::Create("Detector", transform());
  SphereCollider* s = d->GetComponent<SphereCollider>();
  if (!s) s = d->AddComponent<SphereCollider>();
  s->SetIsTrigger(true);
  s->SetRadius(detectorRadius);
  // Casts and other detectors leave it alone.
  d->SetLayer(Physics::IgnoreRaycastLayer);
  detector_ = s;
}

void CarAIController::OnEnable() {
  if (CarController* c = car_.get()) c->externalController = true;
  if (navigatorType == AIType::ChaseTarget) EnsureDetector();
  if (detector_) detector_->gameObject()->SetActive(true);
}

void CarAIController::OnDisable() {
  if (CarController* c = car_.get()) {
    c->externalController = false;
    c->gasInput = c->brakeInput = c->steerInput = 0.f;
  }
  if (detector_) detector_->gameObject()->SetActive(false);
}

void CarAIController::OnTriggerEnter(Collider* other) {
  // The first match is kept while targetChase is set. OnTriggerStay also comes here, so a car
  // already inside can be taken once it is empty.
  if (navigatorType != AIType::ChaseTarget || targetChase || !other) return;
  CarController* target = other->GetComponentInParent<CarController>();
  if (!target || target == car_.get()) return;
  if (useTargetTag && !target->gameObject()->CompareTag(targetTag)) return;
  targetChase = target->transform();
}

void CarAIController::FixedUpdate() {
  CarController* c = car_.get();
  if (!c) return;
  c->externalController = true;
  if (navigatorType == AIType::ChaseTarget) EnsureDetector();  // also when switched to chasing later
  Vector3 target;
  bool have = false;
  if (navigatorType == AIType::ChaseTarget) {
    if (Transform* t = targetChase.get()) {
      target = t->position();
      have = true;
    }
  } else if (CarWaypointsContainer* w = waypointsContainer.get(); w && !w->waypoints.empty()) {
    int n = static_cast<int>(w->waypoints.size());
    // Wraps an index from either side into range: with n = 4, -1 becomes 3 and 5 becomes 1.
    currentWaypoint = ((currentWaypoint % n) + n) % n;
    if (Transform* p = w->waypoints[static_cast<size_t>(currentWaypoint)].get()) {
      target = p->position();
      have = true;
      Vector3 flat = target - transform()->position();
      flat.y = 0;
      if (flat.magnitude() < waypointRadius) currentWaypoint = (currentWaypoint + 1) % n;
    }
  }
  const float dt = Time::fixedDeltaTime();
  if (reverseLeft_ > 0.f) {
    // Backing out: brake to a stop, then the brake reverses the car, steering the other way.
    reverseLeft_ -= dt;
    c->gasInput = 0.f;
    c->brakeInput = 1.f;
    // steer_ is not updated while backing out, so it still holds the lock from when the car got
    // stuck.
    c->steerInput = -steer_;
    c->handbrakeInput = 0.f;
    return;
  }
  if (!have) {
    stuckFor_ = 0.f;
    c->gasInput = 0.f;
    c->brakeInput = c->speed > 2.f ? 1.f : 0.f;
    c->steerInput = 0.f;
    return;
  }
  Vector3 local = transform()->InverseTransformPoint(target);
  float angle = std::atan2(local.x, local.z) * Mathf::Rad2Deg;
  // With steerAngle 40, a target 20 degrees to the right gives 0.5 and one past 40 gives full
  // lock.
  float wanted = Mathf::Clamp(angle / std::max(c->steerAngle, 1.f), -1.f, 1.f);
  // Steer away from what the forward rays see.
  RaycastHit hit;
  Vector3 from = transform()->position() + transform()->up() * 0.5f;
  auto probe = [&](float yaw, float length) {
    Vector3 dir = Quaternion::AngleAxis(yaw, transform()->up()) * transform()->forward();
    if (!Physics::Raycast(from, dir, hit, length, obstacleLayers & Physics::DefaultRaycastLayers,
                          QueryTriggerInteraction::Ignore)) {
      return false;
    }
    // Neither our own colliders nor any of the chased car's are obstacles: that car is what we drive into.
    Transform* chased = targetChase.get();
    return !(hit.transform() && (hit.transform()->IsChildOf(transform()) || (chased && hit.transform()->IsChildOf(chased))));
  };
  // Positive yaw looks right, so a hit there steers left; hits on both sides cancel out.
  if (probe(25.f, wideRayLength)) wanted -= 0.5f;
  if (probe(-25.f, wideRayLength)) wanted += 0.5f;
  // The probes share hit, so its distance is read straight after the centre ray.
  bool blocked = probe(0.f, tightRayLength) && hit.distance < tightRayLength * 0.3f;
  steer_ = smoothedSteer ? steer_ + Mathf::Clamp(Mathf::Clamp(wanted, -1.f, 1.f) - steer_, -0.1f, 0.1f) : wanted;
  c->steerInput = steer_;
  bool tooFast = limitSpeed && c->speed > maximumSpeed;
  c->gasInput = tooFast || blocked ? 0.f : Mathf::Clamp01(1.f - std::fabs(steer_) * 0.5f);
  c->brakeInput = tooFast || blocked ? 0.5f : 0.f;
  c->handbrakeInput = 0.f;
  c->boostInput = 1.f;
  // blocked counts as pushing although it cuts the gas; otherwise a car held in front of a wall
  // would not start to back off.
  const bool pushing = c->gasInput > 0.1f || blocked;
  stuckFor_ = pushing && c->speed < stuckSpeed ? stuckFor_ + dt : 0.f;
  if (stuckFor_ > stuckTime) {
    stuckFor_ = 0.f;
    reverseLeft_ = reverseTime;
  }
}

}  // namespace engine
