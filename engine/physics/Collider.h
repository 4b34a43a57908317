#pragma once
// Collider: a shape on an object. Under a Rigidbody (on the same object or a parent) it is part of that
// body's compound; without one it is static. A trigger reports overlaps and never pushes.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Bounds.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);
  // Offset of the shape in the object's local frame.
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  // Surface response used when this collider touches another (the larger bounciness and the mean
  // friction of the two).
  float friction() const { return friction_; }
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);

  // The body this collider moves with (on this object or a parent), or none.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 protected:
  // Builds the shape in the collider's own frame (centre not applied), scaled by `scale`.
  virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
  // Called when size or shape data change.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  Vector3 center_;
  float friction_ = 0.6f;
  float bounciness_ = 0.f;

  // Kept by the world.
  bool registered_ = false;
  bool dirty_ = false;
  Ref<Rigidbody> attached_;
  Rigidbody* owner_ = nullptr;  // compound that holds the shape, if any
  int childIndex_ = -1;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // standalone object of a static collider or trigger
  Vector3 lastPos_;
  Quaternion lastRot_;
};

}  // namespace engine
