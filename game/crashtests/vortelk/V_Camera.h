#pragma once
// The crash-launch follow camera: chases the car from behind and above with a field of view that
// widens with speed, or orbits it slowly once the run is over. It follows a game car; the template's
// game manager and the ramp jump switch its two modes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/media/Camera.h"
#include "game/vehicle/CarPhysicsController.h"

class V_CarController;

class V_Camera : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Ref<CarPhysicsController> playerCar;
  // The template's own car, followed when no game car is set (the template's game manager sets it).
  engine::Ref<V_CarController> templateCar;
  engine::Ref<engine::GameObject> targetTransform;
  bool canTrack = true;
  bool canOrbit = false;
  float distance = 10.f;
  float height = 2.5f;
  engine::Vector3 rotation{20.f, 0.f, 0.f};
  float targetFOV = 45.f;
  float minFOV = 50.f;
  float maxFov = 90.f;
  engine::Vector3 refVelocity;

  void V_GameManager_OnGameStarted();
  void V_GameManager_OnGameFinished();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  std::string_view TypeName() const override { return "V_Camera"; }

 private:
  int startedHandler_ = 0, finishedHandler_ = 0;
};
