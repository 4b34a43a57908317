/*
 * Places the camera around a target car late in the frame, in one of six modes. LateUpdate reads
 * playerCar, which SetTarget fills, and moves this component's transform; fieldOfView is
 * recalculated only in TPS mode. CarCameraConfig reaches the camera through CarSceneManager to
 * hand it a car's own distance and height.
 */
#include "engine/vehicle/CarCamera.h"

#include "engine/core/GameObject.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarSceneManager.h"

namespace engine {

void CarCamera::Awake() {
  if (!CarSceneManager::activePlayerCamera()) CarSceneManager::SetActivePlayerCamera(this);
}

void CarCamera::SetTarget(CarController* car) {
  playerCar = car;
  if (car) {
    if (auto* cfg = car->GetComponent<CarCameraConfig>(); cfg && cfg->automatic) {
      TPSDistance = cfg->distance;
      TPSHeight = cfg->height;
    }
  }
}

// 6 is the number of CameraMode values and must grow with the enum.
void CarCamera::ChangeCamera() { cameraMode = static_cast<CameraMode>((static_cast<int>(cameraMode) + 1) % 6); }

void CarCamera::LateUpdate() {
  CarController* car = playerCar.get();
  if (!car) return;
  Transform* target = car->transform();
  Transform* self = transform();
  Vector3 at = target->position();
  switch (cameraMode) {
    case CameraMode::TPS: {
      Vector3 back = Vector3::ProjectOnPlane(target->forward(), Vector3::up).normalized();
      // A car pointing straight up or down has no horizontal heading, so world forward stands in.
      if (back.sqrMagnitude() == 0.f) back = Vector3::forward;
      self->SetPosition(at - back * TPSDistance + Vector3::up * TPSHeight);
      self->LookAt(at);
      // At 75 km/h the default limits give 60 degrees.
      fieldOfView = Mathf::Lerp(TPSMinimumFOV, TPSMaximumFOV, car->speed / 150.f);
      break;
    }
    case CameraMode::FPS:
      self->SetPositionAndRotation(target->TransformPoint({0, 1.1f, 0.2f}), target->rotation());
      break;
    case CameraMode::WHEEL:
      self->SetPositionAndRotation(target->TransformPoint({-1.1f, 0.4f, 0.f}), target->rotation());
      break;
    case CameraMode::FIXED:
    case CameraMode::CINEMATIC:
      self->SetPosition(fixedPosition);
      self->LookAt(at);
      break;
    case CameraMode::TOP:
      self->SetPosition(at + Vector3::up * TOPHeight);
      self->SetRotation(Quaternion::Euler(90.f, target->eulerAngles().y, 0.f));
      break;
  }
}

// Applies the settings whatever automatic says; SetTarget is where that flag counts.
void CarCameraConfig::SetCameraSettings() {
  CarCamera* cam = CarSceneManager::activePlayerCamera();
  if (!cam) return;
  cam->TPSDistance = distance;
  cam->TPSHeight = height;
}

}  // namespace engine
