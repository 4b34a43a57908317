#pragma once
// CarController: the wheeled-vehicle package's per-car controller. Engine, gearbox, steering, brakes,
// handbrake, nitro and the checks the game reads (speed, airtime, drifting), on the car's rigid body and
// its CarWheel wheels. The game's controller derives from it and fills the hooks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarWheel.h"

namespace engine {

class Collider;
class Collision;

enum class CarDriveTrain { FWD = 0, RWD = 1, AWD = 2 };

class CarController : public Component {
 public:
  CarController();
  ~CarController() override;

  // Body and centre of mass (a child transform; the body's centre follows it each step when set).
  Ref<Rigidbody> rigid;
  Ref<Transform> COM;

  // Wheels; found among the children by their place when not set.
  Ref<CarWheel> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider;
  std::vector<Ref<CarWheel>> allWheelColliders;
  CarDriveTrain driveTrain = CarDriveTrain::RWD;

  // Control.
  bool canControl = true;
  bool externalController = false;
  bool permanentGas = false;  // holds the throttle open while the car can be controlled
  float gasInput = 0.f, brakeInput = 0.f, steerInput = 0.f, handbrakeInput = 0.f, boostInput = 1.f;

  // Engine and gearbox.
  bool runEngineAtAwake = true;
  bool engineRunning = false;
  bool engineStarting = false;
  float engineTorque = 2000.f;  // N·m at the wheels, shared by the driven wheels
  float brakeTorque = 2500.f;
  float maxspeed = 220.f;        // km/h
  float minEngineRPM = 800.f, maxEngineRPM = 7000.f, engineRPM = 0.f;
  int totalGears = 6;
  int currentGear = 0;
  int direction = 1;  // 1 forward, -1 reverse
  float speed = 0.f;  // km/h

  // Steering: full angle at rest, high-speed angle from `highspeedsteerAngleAtspeed` km/h.
  float steerAngle = 40.f;
  float highspeedsteerAngle = 15.f;
  float highspeedsteerAngleAtspeed = 100.f;

  // Nitro: burns while boostInput > 1.5 and NoS > 5, refills otherwise.
  bool useNOS = true;
  float NoS = 100.f, NoSFull = 100.f;
  float NoSConsumption = 25.f;  // per second while burning
  float NoSRegenerate = 10.f;   // per second while not burning
  float NoSTorqueFactor = 1.5f;

  // Lights and checks.
  bool lowBeamHeadLightsOn = false;
  bool highBeamHeadLightsOn = false;
  bool isIdle = true;       // no input and nearly at rest
  bool airtimeNow = false;  // no wheel on the ground
  bool driftingNow = false;
  bool audioDestroyed = false;

  // Damage settings read by the collision handling.
  bool useDamage = true;
  float minimumCollisionForce = 5.f;
  float damageMultiplier = 1.f;
  int damageFilter = -1;  // layer mask
  Vector3 localVector;
  bool repaired = true;

  void StartEngine();
  void StartEngine(bool instant);
  void KillEngine();
  void DestroyAllAudio();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  std::string_view TypeName() const override { return "CarController"; }

 protected:
  // Hooks in the physics step, in their order.
  virtual void AfterIdleCheck() {}
  virtual void AfterAirtimeCheck() {}
  virtual void NitroStep() {}  // inside the nitro step, each time it runs
  virtual void BeforeCenterOfMassUpdate() {}
  // The chassis set-up passes every collider under the car once, at start.
  virtual void FindColliders(const std::vector<Collider*>& /*colliders*/) {}
  // The package's own reactions to a contact, for the game's collision handler to place.
  void PlayerCollisionNotification(const Collision& c);
  void ContactSparks(const Collision& c);
  void CrashSound(const Collision& c);

 public:
  // What the package did on contacts (for tests and effects).
  int sparksCount = 0;
  int crashSoundCount = 0;

 private:
  void FindWheels();
  void IdleCheck();
  void Engine();
  void Wheels();
  void AirtimeCheck();
  void Nitro();
  void Gearbox();
  void DriftCheck();
  void UpdateCenterOfMass();
  float engineTimer_ = 0.f;
  bool nitroBurning_ = false;
};

}  // namespace engine
