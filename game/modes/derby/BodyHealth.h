#pragma once
// A damageable body panel of a second-package car; it takes damage as any part does.
#include "engine/vehicle/secondpackage/DamageableObject.h"

class BodyHealth : public engine::secondpackage::DamageableObject {
 public:
  void SetDamage(float damage) override { DamageableObject::SetDamage(damage); }
  std::string_view TypeName() const override { return "BodyHealth"; }
};
