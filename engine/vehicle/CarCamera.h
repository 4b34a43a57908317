#pragma once
// The package's car camera: follows its target car in one of six modes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

namespace engine {

class CarController;

class CarCamera : public Component {
 public:
  enum class CameraMode { TPS = 0, FPS = 1, WHEEL = 2, FIXED = 3, CINEMATIC = 4, TOP = 5 };

  CameraMode cameraMode = CameraMode::TPS;
  Ref<CarController> playerCar;

  // Third-person settings.
  float TPSDistance = 6.f;
  float TPSHeight = 2.f;
  float TPSMinimumFOV = 50.f, TPSMaximumFOV = 70.f;
  float TOPHeight = 100.f;
  float fieldOfView = 60.f;
  // Where the cinematic and fixed cameras stand.
  Vector3 fixedPosition;

  void SetTarget(CarController* car);
  void RemoveTarget() { playerCar = nullptr; }
  // Next mode in order, back to TPS after TOP.
  void ChangeCamera();
  void ChangeCamera(CameraMode mode) { cameraMode = mode; }

  void Awake() override;
  void LateUpdate() override;
  std::string_view TypeName() const override { return "CarCamera"; }
};

// Camera settings kept on a car; applied to the player's camera on request.
class CarCameraConfig : public Component {
 public:
  bool automatic = false;
  float distance = 6.f;
  float height = 2.f;
  void SetCameraSettings();
  std::string_view TypeName() const override { return "CarCameraConfig"; }
};

}  // namespace engine
