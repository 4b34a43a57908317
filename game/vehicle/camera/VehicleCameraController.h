#pragma once
// The chase camera of the arena levels: follows the player's car from behind (SmoothFollow), sits at the
// driver's eye on request (AttachTo), orbits while the player drags and returns three seconds after the
// last drag (Drag), turns to a wrecked computer car for a moment (LookAt). Its casts ignore the car's
// own colliders, so the view is pulled in front of scenery but never into the car.
#include <array>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/media/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/camera/CameraModes.h"
#include "game/vehicle/health_damage/WreckHooks.h"

class CarHealth;

class VehicleCameraController : public engine::Component, public LookAtCamera {
 public:
  enum class Mode { AttachTo = 0, SmoothFollow = 1, MouseOrbit = 2, LookAt = 3, Free = 4, Drag = 5 };

  static VehicleCameraController* Instance() { return instance_.get(); }

  Mode mode = Mode::SmoothFollow;
  engine::Ref<engine::Transform> target;
  engine::Ref<CarPhysicsController> _playerCarController;
  bool followCenterOfMass = true;
  bool useUnscaledTime = true;
  float TPSMinimumFOV = 50.f;
  float TPSMaximumFOV = 70.f;
  bool cameraCollisions = true;
  int collisionMask = ~(1 << 2);
  engine::KeyCode changeCameraKey = engine::KeyCode::C;
  CameraAttachTo attachTo;
  CameraSmoothFollow smoothFollow;
  CameraMouseOrbit mouseOrbit;
  CameraLookAt lookAt;
  CameraFree free;
  CameraDrag drag;
  engine::Ref<engine::Camera> thisCam;
  engine::Ref<engine::Transform> m_transform;
  Mode m_prevMode = Mode::AttachTo;
  std::array<CameraMode*, 6> m_cameraModes{};
  engine::Ref<engine::Transform> m_prevTarget;
  engine::Ref<engine::Rigidbody> m_targetRigidbody;
  engine::Vector3 m_localTargetOffset;
  engine::Vector3 m_targetOffset;
  float targetFieldOfView = 60.f;
  bool noDragCam = true;
  float noDragCamTime = 0.f;
  float noDragTimer = 3.f;
  engine::Ref<CarHealth> _playerCarHealth;
  // True while a look-at lock is on; drags are ignored meanwhile.
  bool blockLookAtMode = false;

  void BeginDrag(const engine::PointerEventData* data);
  void OnDrag(const engine::PointerEventData* data);
  void OnDrag(engine::Vector2 delta);
  void EndDrag(const engine::PointerEventData* /*data*/) {}
  void ChangeCameraModeFPS_TPS();
  void SetLookAtCameraMode(engine::Transform* lookTarget) override;
  void DisableLookAtCameraMode() override;
  bool BlockLookAtMode() const override { return blockLookAtMode; }
  void NextCameraMode();
  void ResetCamera();
  void SetViewConfig(const VehicleViewConfig& config);
  void EnableFollowVelocity() { smoothFollow.followVelocity = true; }
  void AdquireTarget();
  void ComputeTargetOffset();

  // Spawn callbacks: the single-player car, the online car, and the online car's death.
  void OnCarSpawned(engine::GameObject* car);
  void OnOnlineCarSpawned();
  void OnPlayerCarDead();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "VehicleCameraController"; }

 private:
  CameraMode& Current() { return *m_cameraModes[static_cast<size_t>(mode)]; }
  void Step();
  engine::Routine FollowVelocityLater();
  static inline engine::Ref<VehicleCameraController> instance_;
  bool freeRideOnline_ = false;
  int deathHandler_ = 0;
};
