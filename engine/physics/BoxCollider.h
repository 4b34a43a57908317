/*
 * Keeps a box's size and presents the same box to physics, through BuildShape, and to users of
 * SolidBox.
 */
#pragma once
#include "engine/media/SolidBox.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider, public SolidBox {
 public:
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s) {
    size_ = s;
    ShapeChanged();
  }
  std::string_view TypeName() const override { return "BoxCollider"; }

  // Triggers and disabled boxes do not count as solid.
  bool ShowsSolid() const override { return enabled() && !isTrigger(); }
  Vector3 SolidCenter() const override { return center(); }
  // Unscaled, as stored; BuildShape is what applies a scale.
  Vector3 SolidSize() const override { return size_; }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

 private:
  Vector3 size_ = Vector3::one;
};

}  // namespace engine
