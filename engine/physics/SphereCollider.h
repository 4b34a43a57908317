/*
 * Collider described by a radius; SetRadius stores the new value before calling ShapeChanged(),
 * and BuildShape supplies the Bullet shape for a scale.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
  }
  std::string_view TypeName() const override { return "SphereCollider"; }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
