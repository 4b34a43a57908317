#pragma once
// The orbit camera of the garage corner: dragging turns it round the car, the wheel zooms, and after a
// second without input it slowly turns round the car by itself. Frame time is a fixed 0.02 s.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

class CameraRotate : public engine::Component {
 public:
  static constexpr float kStep = 0.02f;

  engine::Ref<engine::Transform> targetObject;
  engine::Vector3 targetOffset;
  float averageDistance = 5;
  float maxDistance = 20;
  float minDistance = 0.6f;
  float xSpeed = 200;
  float ySpeed = 200;
  int yMinLimit = -80;
  int yMaxLimit = 80;
  int zoomSpeed = 40;
  float panSpeed = 0.3f;
  float zoomDampening = 5;
  float rotateOnOff = 1;

  float xDeg = 0, yDeg = 0;
  float currentDistance = 0, desiredDistance = 0;
  engine::Quaternion currentRotation, desiredRotation, rotation;
  engine::Vector3 position;
  float idleTimer = 0, idleSmooth = 0;

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  std::string_view TypeName() const override { return "CameraRotate"; }

 private:
  void Init();
  static float ClampAngle(float angle, float min, float max);
};
