#pragma once
// The second package's car: an engine driving the wheel colliders under it, steering, brakes, a boost,
// gears, lights and signals, and the engine part whose health the effects show. Drivers (the player
// controller, a computer driver) set its inputs each frame.
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicle/secondpackage/DamageableObject.h"
#include "engine/vehicle/secondpackage/VehicleController.h"

namespace engine::secondpackage {

class CarController : public VehicleController {
 public:
  // Wheels: found under the car when empty; those ahead of the body's centre steer.
  std::vector<Ref<WheelCollider>> Wheels;
  float MaxMotorTorque = 1600.f;
  float MaxBrakeTorque = 3000.f;
  float MaxSteerAngle = 30.f;
  float BoostForce = 6000.f;   // N while boosting
  float BoostAmount = 5.f;     // seconds of boost in the tank
  // Optional engine part; its health drives the engine-smoke effects.
  Ref<DamageableObject> Engine;
  bool StartEngineOnAwake = true;
  float StartEngineDelay = 0.5f;

  // Inputs, -1..1 (brake 0..1).
  float horizontal = 0.f, vertical = 0.f, brake = 0.f;
  bool boost = false;

  // Raised when the throttle closes at high engine load.
  Event<> BackFireAction;
  // Raised when the engine starts, with the start-up time.
  Event<float> OnStartEngineAction;

  bool engineOn() const { return engineOn_; }
  void StartEngine();
  void StopEngine();
  // 0..1: how hard the engine works.
  float EngineLoad() const { return engineLoad_; }
  // The throttle asked of the engine, -1..1 (0 while it is off).
  float CurrentAcceleration() const { return engineOn_ ? vertical : 0.f; }
  bool InBoost() const { return inBoost_; }
  float speed() const;  // km/h

  int CurrentGear = 1;
  void NextGear() { ++CurrentGear; }
  void PrevGear() { CurrentGear = CurrentGear > -1 ? CurrentGear - 1 : -1; }
  bool LightsOn = false, LeftTurnSignal = false, RightTurnSignal = false, Alarm = false;
  void SwitchLights() { LightsOn = !LightsOn; }
  void SwitchLeftTurnSignal();
  void SwitchRightTurnSignal();
  void SwitchAlarm() { Alarm = !Alarm; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  std::string_view TypeName() const override { return "SecondPackageCarController"; }

 private:
  bool engineOn_ = false;
  float engineLoad_ = 0.f;
  float boostLeft_ = 0.f;
  bool inBoost_ = false;
};

}  // namespace engine::secondpackage
