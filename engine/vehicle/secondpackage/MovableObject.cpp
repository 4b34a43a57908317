/*
 * Shifts the part's local position away from a recorded place; this push leaves health alone.
 */
#include "engine/vehicle/secondpackage/MovableObject.h"

#include "engine/core/Transform.h"

namespace engine::secondpackage {

void MovableObject::Start() {
  DamageableObject::Start();
  Place();
}

// Its place is where the car model put it, taken on first use.
void MovableObject::Place() const {
  if (placed_) return;
  placed_ = true;
  initLocalPosition_ = transform()->localPosition();
}

Vector3 MovableObject::offset() const {
  Place();
  return transform()->localPosition() - initLocalPosition_;
}

void MovableObject::SetDamage(const Vector3& damageVelocity) {
  Place();
  // Local position is measured in the parent's axes, so the push is turned from the part's axes
  // into those.
  Vector3 inParent = transform()->localRotation() * damageVelocity;
  // The total is limited, not the single push: 0.2 out plus 0.1 the same way stops at 0.25.
  Vector3 moved = Vector3::ClampMagnitude(offset() + inParent, MaxOffset);
  transform()->SetLocalPosition(initLocalPosition_ + moved);
}

void MovableObject::RestoreObject() {
  Place();
  transform()->SetLocalPosition(initLocalPosition_);
  DamageableObject::RestoreObject();
}

}  // namespace engine::secondpackage
