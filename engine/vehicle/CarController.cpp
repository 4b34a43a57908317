/*
 * Turns a car's gas, brake, steering, handbrake and boost inputs into wheel torque, braking and
 * steering angles, and derives the state others read. FixedUpdate runs its steps in a set order:
 * the speed is measured, Engine then picks the direction from it, and Wheels and Gearbox rely on
 * both. Update counts down the starter and overrides inputs when control is off or permanent gas
 * is on. Awake sets up the rigid body and wheels that the physics step works on.
 */
#include "engine/vehicle/CarController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/vehicle/CarSceneManager.h"

namespace engine {

CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::Awake() {
  if (!rigid) {
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!rb) rb = gameObject()->AddComponent<Rigidbody>();
    rigid = rb;
  }
  FindWheels();
  if (runEngineAtAwake) StartEngine(true);
}

void CarController::Start() {
  FindColliders(GetComponentsInChildren<Collider>(true));
}

void CarController::OnEnable() { CarSceneManager::Register(this); }
void CarController::OnDisable() { CarSceneManager::Unregister(this); }

// Sorts wheels by their place in the car's own space, with z forward and x to the right: one at
// (-0.8, 0, 1.3) is front left.
void CarController::FindWheels() {
  if (allWheelColliders.empty()) {
    for (CarWheel* w : GetComponentsInChildren<CarWheel>(true)) allWheelColliders.emplace_back(w);
  }
  for (auto& ref : allWheelColliders) {
    CarWheel* w = ref.get();
    if (!w) continue;
    Vector3 local = transform()->InverseTransformPoint(w->transform()->position());
    bool front = local.z > 0.f, left = local.x < 0.f;
    Ref<CarWheel>& slot = front ? (left ? FrontLeftWheelCollider : FrontRightWheelCollider)
                                : (left ? RearLeftWheelCollider : RearRightWheelCollider);
    // A slot already set is kept, and extra wheels stay in allWheelColliders without a slot.
    if (!slot) slot = w;
    w->canSteer = front;
    w->canHandbrake = !front;
    // FWD powers the front wheels and RWD the rear ones, as both sides of the comparison are then
    // equal.
    w->canPower = driveTrain == CarDriveTrain::AWD || (driveTrain == CarDriveTrain::FWD) == front;
  }
}

void CarController::StartEngine() { StartEngine(false); }

void CarController::StartEngine(bool instant) {
  if (instant) {
    engineRunning = true;
    engineStarting = false;
    return;
  }
  // The starter turns for a second before the engine runs.
  engineStarting = true;
  engineTimer_ = 1.f;
}

void CarController::KillEngine() {
  engineRunning = false;
  engineStarting = false;
}

void CarController::DestroyAllAudio() { audioDestroyed = true; }

void CarController::Update() {
  if (engineStarting) {
    engineTimer_ -= Time::deltaTime();
    if (engineTimer_ <= 0.f) {
      engineStarting = false;
      engineRunning = true;
    }
  }
  // An external controller keeps its inputs here; without one the car is held on the handbrake.
  if (!canControl) {
    if (!externalController) {
      gasInput = 0.f;
      brakeInput = 0.f;
      handbrakeInput = 1.f;
      boostInput = 1.f;
    }
  } else if (permanentGas) {
    gasInput = 1.f;
  }
}

void CarController::FixedUpdate() {
  Rigidbody* rb = rigid.get();
  if (!rb) return;
  // Permanent gas holds whatever an input panel wrote since the last step.
  if (canControl && permanentGas) gasInput = 1.f;
  IdleCheck();
  AfterIdleCheck();
  // Metres per second to km/h: 10 becomes 36. IdleCheck has already run, so it judges by the
  // previous step's speed.
  speed = rb->velocity().magnitude() * 3.6f;
  Engine();
  Wheels();
  AirtimeCheck();
  AfterAirtimeCheck();
  Nitro();
  Gearbox();
  DriftCheck();
  BeforeCenterOfMassUpdate();
  UpdateCenterOfMass();
}

void CarController::IdleCheck() {
  isIdle = gasInput < 0.05f && brakeInput < 0.05f && std::fabs(steerInput) < 0.05f && speed < 1.f;
}

void CarController::Engine() {
  // With 220 km/h and 6 gears a band is about 36.7, so 50 km/h lies 0.36 into the second band,
  // about 3050 rpm.
  float gearBand = maxspeed / static_cast<float>(std::max(totalGears, 1));
  float inGear = gearBand > 0 ? std::fmod(speed, gearBand) / gearBand : 0.f;
  engineRPM = engineRunning ? Mathf::Lerp(minEngineRPM, maxEngineRPM, std::max(inGear, gasInput * 0.3f)) : 0.f;
  // Reverse when braking at a standstill, forward again on the throttle.
  Vector3 local = transform()->InverseTransformDirection(rigid->velocity());
  // local.z is in metres per second, speed in km/h. The direction stays reversed until the gas is
  // pressed.
  if (brakeInput > 0.1f && gasInput < 0.1f && (local.z < 0.5f) && speed < 5.f) direction = -1;
  if (gasInput > 0.1f) direction = 1;
}

void CarController::Wheels() {
  int powered = 0;
  for (auto& ref : allWheelColliders) powered += (ref && ref->canPower) ? 1 : 0;
  float nitro = nitroBurning_ ? NoSTorqueFactor : 1.f;
  float limit = direction > 0 ? maxspeed * (nitroBurning_ ? 1.1f : 1.f) : maxspeed * 0.3f;
  // Fades over the last 10 km/h: at 215 of 220 half the torque is left.
  float fade = Mathf::Clamp01((limit - speed) / 10.f);  // no torque at the top speed
  // In reverse the brake pedal is the throttle, so the foot brake torque below is zero.
  float throttle = direction > 0 ? gasInput : -brakeInput;
  float torque = engineRunning && powered > 0 ? engineTorque * throttle * nitro * fade / powered : 0.f;
  float brake = direction > 0 ? brakeInput * brakeTorque : 0.f;
  float steer = Mathf::Lerp(steerAngle, highspeedsteerAngle, speed / std::max(highspeedsteerAngleAtspeed, 1.f));
  for (auto& ref : allWheelColliders) {
    CarWheel* w = ref.get();
    if (!w || !w->wheelCollider()) continue;
    WheelCollider* wc = w->wheelCollider();
    wc->motorTorque = w->canPower ? torque : 0.f;
    float b = w->canBrake ? brake : 0.f;
    if (w->canHandbrake && handbrakeInput > 0.1f) b = std::max(b, brakeTorque * handbrakeInput);
    wc->brakeTorque = b;
    wc->steerAngle = w->canSteer ? steer * steerInput : 0.f;
  }
}

void CarController::AirtimeCheck() {
  bool any = false;
  for (auto& ref : allWheelColliders) {
    if (ref && ref->wheelCollider() && ref->wheelCollider()->isGrounded()) any = true;
  }
  // A car without wheels does not count as airborne.
  airtimeNow = !any && !allWheelColliders.empty();
}

void CarController::Nitro() {
  if (!useNOS) {
    nitroBurning_ = false;
    NitroStep();
    return;
  }
  float dt = Time::fixedDeltaTime();
  // Runs after Wheels, so a change in burning reaches the torque in the next step. A held boost
  // stops at 5 and starts again when the refill passes it.
  nitroBurning_ = boostInput > 1.5f && NoS > 5.f && engineRunning;
  if (nitroBurning_) {
    NoS = std::max(NoS - NoSConsumption * dt, 0.f);
  } else if (NoS < NoSFull) {
    NoS = std::min(NoS + NoSRegenerate * dt, NoSFull);
  }
  NitroStep();
}

void CarController::Gearbox() {
  float band = maxspeed / static_cast<float>(std::max(totalGears, 1));
  // Gears count from 0; at maxspeed the quotient reaches totalGears, so it is capped at the last
  // one.
  currentGear = direction < 0 ? -1 : std::min(totalGears - 1, band > 0 ? static_cast<int>(speed / band) : 0);
}

void CarController::DriftCheck() {
  driftingNow = false;
  for (CarWheel* w : {RearLeftWheelCollider.get(), RearRightWheelCollider.get()}) {
    WheelHit hit;
    if (w && w->wheelCollider() && w->wheelCollider()->GetGroundHit(hit) && std::fabs(hit.sidewaysSlip) > 0.25f &&
        speed > 10.f) {
      driftingNow = true;
    }
  }
}

void CarController::UpdateCenterOfMass() {
  Transform* com = COM.get();
  Rigidbody* rb = rigid.get();
  if (!com || !rb) return;
  Vector3 local = transform()->InverseTransformPoint(com->position());
  if (!(local == rb->centerOfMass())) rb->SetCenterOfMass(local);
}

void CarController::PlayerCollisionNotification(const Collision&) {}
void CarController::ContactSparks(const Collision&) { ++sparksCount; }
void CarController::CrashSound(const Collision&) { ++crashSoundCount; }

}  // namespace engine
