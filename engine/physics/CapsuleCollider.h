/*
 * Stores a capsule's unscaled measures; each setter reports the change through ShapeChanged.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Capsule along a local axis (0 = x, 1 = y, 2 = z); height includes both caps.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
  }
  float height() const { return height_; }
  void SetHeight(float h) {
    height_ = h;
    ShapeChanged();
  }
  int direction() const { return direction_; }
  void SetDirection(int axis) {
    // An axis outside 0 to 2 becomes y, so 5 is stored as 1.
    direction_ = axis < 0 || axis > 2 ? 1 : axis;
    ShapeChanged();
  }
  std::string_view TypeName() const override { return "CapsuleCollider"; }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
  // With the default radius of 0.5 the caps take up 1, which leaves a cylinder 1 long.
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace engine
