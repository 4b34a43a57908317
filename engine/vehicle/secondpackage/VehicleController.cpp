/*
 * Forwards contacts and restore requests to listeners through events, and resets the car's pose
 * itself.
 */
#include "engine/vehicle/secondpackage/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::secondpackage {

void VehicleController::Awake() {
  if (!RB) RB = GetComponent<Rigidbody>();
}

void VehicleController::OnCollisionEnter(const Collision& c) { CollisionAction(c); }

void VehicleController::RestoreVehicle() { OnRestoreAction(); }

void VehicleController::ResetVehicle() {
  // Only the heading is kept; a car on its roof loses its pitch and roll.
  float yaw = transform()->eulerAngles().y;
  Vector3 at = transform()->position() + Vector3::up;
  if (RB) {
    RB->SetPosition(at);
    RB->SetRotation(Quaternion::Euler(0.f, yaw, 0.f));
    // Without clearing both velocities the car would carry its old motion into the new pose.
    RB->SetVelocity(Vector3::zero);
    RB->SetAngularVelocity(Vector3::zero);
  } else {
    transform()->SetPositionAndRotation(at, Quaternion::Euler(0.f, yaw, 0.f));
  }
}

}  // namespace engine::secondpackage
