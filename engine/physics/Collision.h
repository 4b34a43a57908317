#pragma once
// What a component is told about a contact pair after a physics step. Every vector is in world space;
// normals point toward the receiving body.
#include <span>
#include <string>

#include "engine/core/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;          // toward the body receiving the report
  float separation = 0.f;  // negative while penetrating
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

class Collision {
 public:
  // The other side of the pair: its collider, its body (none for a static collider), and the object
  // hit, which is the body's object when there is a body (tags and layers are read from it).
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  // The other body's velocity minus this one's, taken before the step's solver.
  Vector3 relativeVelocity;
  // Total impulse the solver applied to this body in the step, along the contact normals.
  Vector3 impulse;
  // Valid only during the callback.
  std::span<const ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
  const std::string& tag() const;
  int layer() const;
};

}  // namespace engine
