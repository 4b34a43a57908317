/*
 * Subscribes to the parent vehicle's contact event and emits one particle for each contact that is
 * fast enough.
 */
#include "engine/vehicle/secondpackage/VehicleVFX.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace engine::secondpackage {

void VehicleVFX::InitVFX() {
  vehicle_ = GetComponentInParent<VehicleController>();
  // An id of 0 means not subscribed, so calling InitVFX again adds no second handler.
  if (vehicle_ && collisionId_ == 0) {
    collisionId_ = vehicle_->CollisionAction.Add([this](const Collision& c) { OnVehicleCollision(c); });
  }
}

void VehicleVFX::OnVehicleCollision(const Collision& c) {
  if (!isActiveAndEnabled() || c.relativeVelocity.magnitude() < MinCollisionSpeed) return;
  if (DefaultCollisionParticles) DefaultCollisionParticles->Emit(1);
}

void VehicleVFX::OnDestroy() {
  // The handler captures this, so it must not outlive the component.
  if (vehicle_ && collisionId_ != 0) vehicle_->CollisionAction.Remove(collisionId_);
  collisionId_ = 0;
}

}  // namespace engine::secondpackage
