#pragma once
// A damageable part that is also pushed out of place by hits (a bumper, a panel), within a limit.
#include "engine/vehicle/secondpackage/DamageableObject.h"

namespace engine::secondpackage {

class MovableObject : public DamageableObject {
 public:
  // How far from its place the part can be pushed.
  float MaxOffset = 0.25f;

  using DamageableObject::SetDamage;
  // Pushes the part by a damage velocity given in its own axes.
  void SetDamage(const Vector3& damageVelocity);
  void RestoreObject() override;

  void Start() override;
  std::string_view TypeName() const override { return "MovableObject"; }

  Vector3 offset() const;

 private:
  void Place() const;
  mutable Vector3 initLocalPosition_;
  mutable bool placed_ = false;
};

}  // namespace engine::secondpackage
