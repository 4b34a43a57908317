/*
 * Turns a point and a speed limit from the subclass's Target into car inputs, once per physics
 * step. Without a point the car is braked; otherwise Drive either steers at the point or, for a
 * while after being stuck, backs away. Two timers carry that state between steps, and Restart
 * clears them.
 */
#include "engine/vehicle/secondpackage/AIDriver.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/secondpackage/CarController.h"

namespace engine::secondpackage {

void AIDriver::Awake() { car_ = GetComponent<CarController>(); }

void AIDriver::Restart() {
  stuckFor_ = 0.f;
  reverseLeft_ = 0.f;
}

void AIDriver::OnDisable() {
  if (CarController* c = car_.get()) {
    c->horizontal = c->vertical = 0.f;
    c->brake = 0.f;
    c->boost = false;
  }
  Restart();
}

void AIDriver::FixedUpdate() {
  CarController* c = car_.get();
  if (!c) return;
  Vector3 point;
  float maxSpeed = 0.f;
  if (!Target(point, maxSpeed)) {
    c->horizontal = c->vertical = 0.f;
    c->brake = 1.f;
    c->boost = false;
    return;
  }
  Drive(point, maxSpeed);
}

void AIDriver::Drive(const Vector3& point, float maxSpeed) {
  CarController* c = car_.get();
  const float dt = Time::fixedDeltaTime();
  Vector3 local = transform()->InverseTransformPoint(point);
  float heading = std::atan2(local.x, local.z);  // radians, + to the right
  // With sharpness 2, an error of 0.25 rad gives half steer and 0.5 rad or more gives full lock.
  float steer = Mathf::Clamp(heading * steerSharpness, -1.f, 1.f);
  float speed = c->speed();

  if (reverseLeft_ > 0.f) {
    reverseLeft_ -= dt;
    c->vertical = -1.f;
    c->horizontal = -steer;  // backing out turns the nose toward the point
    c->brake = 0.f;
    c->boost = false;
    return;
  }
  bool pushing = c->engineOn();
  // The time must be unbroken: one step at stuckSpeed or faster, or with the engine off, starts
  // the count again.
  stuckFor_ = pushing && speed < stuckSpeed ? stuckFor_ + dt : 0.f;
  if (stuckFor_ >= stuckTime) {
    stuckFor_ = 0.f;
    reverseLeft_ = reverseTime;
  }

  c->horizontal = steer;
  bool tooFast = speed > maxSpeed;
  // Ease off in sharp turns so the car does not slide past the point.
  c->vertical = tooFast ? 0.f : Mathf::Clamp01(1.f - std::fabs(steer) * 0.5f);
  // With a limit of 100, throttle closes above 100 but the brake waits until above 105, so the car
  // coasts in between.
  c->brake = speed > maxSpeed + 5.f ? 1.f : 0.f;
  c->boost = false;
}

}  // namespace engine::secondpackage
