#include "engine/vehicle/secondpackage/MovableObject.h"

#include "engine/core/Transform.h"

namespace engine::secondpackage {

void MovableObject::Awake() {
  DamageableObject::Awake();
  initLocalPosition_ = transform()->localPosition();
  placed_ = true;
}

Vector3 MovableObject::offset() const { return transform()->localPosition() - initLocalPosition_; }

void MovableObject::SetDamage(const Vector3& damageVelocity) {
  if (!placed_) Awake();
  Vector3 inParent = transform()->localRotation() * damageVelocity;
  Vector3 moved = Vector3::ClampMagnitude(offset() + inParent, MaxOffset);
  transform()->SetLocalPosition(initLocalPosition_ + moved);
}

void MovableObject::RestoreObject() {
  if (placed_) transform()->SetLocalPosition(initLocalPosition_);
  DamageableObject::RestoreObject();
}

}  // namespace engine::secondpackage
