/*
 * Turns the driver's inputs into wheel torques, steering angles and boost force in the physics
 * step, while the frame update tracks engine load.
 */
#include "engine/vehicle/secondpackage/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::secondpackage {

void CarController::Awake() {
  VehicleController::Awake();
  boostLeft_ = BoostAmount;
}

void CarController::Start() {
  if (Wheels.empty()) {
    for (auto* w : GetComponentsInChildren<WheelCollider>(true)) Wheels.push_back(w);
  }
  if (StartEngineOnAwake) StartEngine();
}

void CarController::StartEngine() {
  // A repeated start must not raise the start event again.
  if (engineOn_) return;
  engineOn_ = true;
  OnStartEngineAction(StartEngineDelay);
}

void CarController::StopEngine() {
  engineOn_ = false;
  engineLoad_ = 0.f;
}

float CarController::speed() const { return RB ? RB->velocity().magnitude() * 3.6f : 0.f; }

void CarController::SwitchLeftTurnSignal() {
  LeftTurnSignal = !LeftTurnSignal;
  RightTurnSignal = false;
}

void CarController::SwitchRightTurnSignal() {
  RightTurnSignal = !RightTurnSignal;
  LeftTurnSignal = false;
}

void CarController::Update() {
  float before = engineLoad_;
  engineLoad_ = engineOn_ ? Mathf::Clamp01(Mathf::Abs(vertical)) : 0.f;
  // The drop must happen between two updates: 0.9 to 0.2 fires, but 0.9, 0.5, 0.2 does not.
  // StopEngine zeroes the load itself, so switching off does not fire it.
  if (before >= 0.8f && engineLoad_ < 0.3f) BackFireAction();
}

void CarController::FixedUpdate() {
  float throttle = CurrentAcceleration();
  for (auto& w : Wheels) {
    if (!w) continue;
    bool front = transform()->InverseTransformPoint(w->transform()->position()).z > 0.f;
    // The torque is split over the wheel list: 1600 at full throttle over four wheels is 400 each.
    w->motorTorque = throttle * MaxMotorTorque / static_cast<float>(Wheels.size());
    w->brakeTorque = brake * MaxBrakeTorque;
    w->steerAngle = front ? horizontal * MaxSteerAngle : 0.f;
  }
  // Boost time drains while the input is held with the engine on, even if the throttle is closed
  // and no force is added.
  inBoost_ = engineOn_ && boost && boostLeft_ > 0.f;
  if (inBoost_) {
    boostLeft_ -= Time::fixedDeltaTime();
    if (RB && throttle > 0.f) RB->AddForce(transform()->forward() * BoostForce);
  }
}

}  // namespace engine::secondpackage
