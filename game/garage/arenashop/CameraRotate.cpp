/*
 * Orbits its transform round targetObject, or round a point created averageDistance ahead when
 * none is set. Init reads the starting angles from the transform's pose; LateUpdate then turns
 * input into desired angles and a desired distance, eases towards them and places the transform
 * from the result. Init works out position without applying it, so the move itself comes with
 * LateUpdate.
 */
#include "game/garage/arenashop/CameraRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

using engine::Input;
using engine::Quaternion;
using engine::Vector3;

void CameraRotate::OnEnable() { Init(); }
void CameraRotate::Start() { Init(); }

void CameraRotate::Init() {
  engine::Transform* self = transform();
  // Made once: a later OnEnable finds the target set and keeps it, while the distance below goes
  // back to averageDistance.
  if (!targetObject) {
    engine::GameObject* target = engine::GameObject::Create("Cam Target");
    target->transform()->SetPosition(self->position() + self->forward() * averageDistance);
    targetObject = target->transform();
  }
  currentDistance = desiredDistance = averageDistance;
  rotation = currentRotation = desiredRotation = self->rotation();
  xDeg = Vector3::Angle(Vector3::right, self->right());
  yDeg = Vector3::Angle(Vector3::up, self->up());
  position = targetObject->position() - (rotation * Vector3::forward * currentDistance + targetOffset);
}

float CameraRotate::ClampAngle(float angle, float min, float max) {
  if (angle < -360.f) angle += 360.f;
  if (angle > 360.f) angle -= 360.f;
  return std::clamp(angle, min, max);
}

void CameraRotate::LateUpdate() {
  engine::Transform* self = transform();
  if (!targetObject) return;
  // Our input has no Alt key: the zoom drag is the middle button with Control held.
  if (Input::GetMouseButton(2) && Input::GetKey(engine::KeyCode::LeftControl)) {
    desiredDistance += std::abs(desiredDistance) * (Input::GetAxis("Mouse Y") * -kStep * zoomSpeed * 0.125f);
  } else if (Input::GetMouseButton(0)) {
    // At the default xSpeed of 200, one unit of Mouse X turns 200 * 0.02 = 4 degrees.
    xDeg += Input::GetAxis("Mouse X") * xSpeed * kStep;
    yDeg -= Input::GetAxis("Mouse Y") * ySpeed * kStep;
    yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    desiredRotation = Quaternion::Euler(yDeg, xDeg, 0);
    rotation = Quaternion::Lerp(self->rotation(), desiredRotation, zoomDampening * kStep);
    self->SetRotation(rotation);
    idleTimer = idleSmooth = 0;
  } else {
    // With rotateOnOff at 1 the turn starts after about 50 frames of 0.02. idleSmooth then grows
    // from 0.0001 towards 1, where xDeg gains 0.2 degrees a frame. A rotateOnOff of zero or less
    // keeps the camera still.
    idleTimer += kStep;
    if (idleTimer > rotateOnOff && rotateOnOff > 0) {
      idleSmooth = std::clamp(idleSmooth + (idleSmooth + kStep) * 0.005f, 0.f, 1.f);
      xDeg += xSpeed * 0.001f * idleSmooth;
    }
    yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    desiredRotation = Quaternion::Euler(yDeg, xDeg, 0);
    rotation = Quaternion::Lerp(self->rotation(), desiredRotation, 2.f * zoomDampening * kStep);
    self->SetRotation(rotation);
  }
  // The step scales with the distance: at 5 with the defaults, a wheel value of 0.1 gives 5 - 0.1
  // * 0.02 * 40 * 5 = 4.6. currentDistance then covers a tenth of the gap per frame, 4.96 first.
  desiredDistance -= Input::GetAxis("Mouse ScrollWheel") * kStep * zoomSpeed * std::abs(desiredDistance);
  desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
  currentDistance += (desiredDistance - currentDistance) * std::clamp(zoomDampening * kStep, 0.f, 1.f);
  position = targetObject->position() - (rotation * Vector3::forward * currentDistance + targetOffset);
  self->SetPosition(position);
}
