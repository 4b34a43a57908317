#pragma once
// What a wreck asks of the crash-test dummy and of the chase camera. The dummy's and the camera's
// components implement these; a car without them skips those steps.
namespace engine {
class Transform;
}

// The dummy that can be thrown out of the car (EjectDriverWOFallDetection).
class DriverEjector {
 public:
  virtual ~DriverEjector() = default;
  virtual void EjectDriverWOFallDetection() = 0;
};

// The dummy seated in the car (HideManeken).
class SeatedDummy {
 public:
  virtual ~SeatedDummy() = default;
  virtual void HideManeken() = 0;
};

// The chase camera's look-at mode used for a computer car's death.
class LookAtCamera {
 public:
  virtual ~LookAtCamera() = default;
  virtual bool BlockLookAtMode() const = 0;
  virtual void SetLookAtCameraMode(engine::Transform* target) = 0;
  virtual void DisableLookAtCameraMode() = 0;
};
