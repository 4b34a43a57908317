/*
 * Turns a solid box into a grid of loose rigid bodies once something hits it hard enough. Contacts
 * with the box and entries into the sensor both end in Hit, which checks the speed and hands over
 * to Break, where the pieces are built. Break sets broken_ and nothing here clears it, so a box
 * breaks at most once. Listeners are told last, when the pieces exist and the box is off.
 */
#include "engine/fracture/Fracture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* Fracture::Break(const Vector3& velocity, Rigidbody* by) {
  if (broken_) return nullptr;
  auto* box = gameObject()->GetComponent<BoxCollider>();
  if (!box) {
    Debug::LogError("[Fracture] " + gameObject()->name() + " has no box to break");
    return nullptr;
  }
  // Set only once a box is found, so a failed call leaves the object breakable.
  broken_ = true;
  Transform* t = transform();
  Vector3 size = box->size();
  Vector3 scale = t->lossyScale();
  // The group below gets no scale of its own, so the box's scale goes into the sizes: a unit box
  // scaled 3 wide with three columns gives pieces 1 wide.
  size = {size.x * scale.x, size.y * scale.y, size.z * scale.z};
  int nx = std::max(1, piecesX), ny = std::max(1, piecesY);
  Vector3 piece{size.x / nx, size.y / ny, size.z};
  Vector3 origin = t->TransformPoint(box->center());

  GameObject* group = GameObject::Create(gameObject()->name() + " pieces", piecesParent ? piecesParent.get() : nullptr);
  group->transform()->SetPositionAndRotation(origin, t->rotation());
  float mass = std::max(0.01f, piecesMass / static_cast<float>(nx * ny));
  for (int iy = 0; iy < ny; ++iy) {
    for (int ix = 0; ix < nx; ++ix) {
      GameObject* p = GameObject::Create("piece", group->transform());
      p->SetTag(gameObject()->tag());
      p->SetLayer(gameObject()->layer());
      // Centre of the cell, measured from the middle of the box: width 3 in three columns gives x
      // = -1, 0 and 1.
      Vector3 local{-size.x / 2 + piece.x * (ix + 0.5f), -size.y / 2 + piece.y * (iy + 0.5f), 0.f};
      p->transform()->SetLocalPosition(local);
      // The body before its shape: teardown then frees the shape from a body that is already gone.
      auto* rb = p->AddComponent<Rigidbody>();
      p->AddComponent<BoxCollider>()->SetSize(piece * 0.98f);
      rb->SetMass(mass);
      rb->SetVelocity(velocity);
    }
  }
  pieces_ = group;
  // The clamp means the body can be stopped but not thrown back; 0.25 leaves it three quarters of
  // its speed.
  if (by && absorbedSpeed > 0.f) by->SetVelocity(by->velocity() * (1.f - std::clamp(absorbedSpeed, 0.f, 1.f)));
  gameObject()->SetActive(false);
  onBroken.Invoke(group, by);
  return group;
}

bool Fracture::Hit(Rigidbody* body, const Vector3& relativeVelocity) {
  if (broken_ || relativeVelocity.magnitude() < breakThreshold) return false;
  // Read before Break, which may slow the body.
  Vector3 v = body ? body->velocity() * 0.8f : Vector3::zero;
  return Break(v, body) != nullptr;
}

void Fracture::OnCollisionEnter(const Collision& c) {
  onContact.Invoke(c);
  // The report's relative velocity is the other body's minus ours; a static box has none of its own.
  Hit(c.rigidbody, c.relativeVelocity);
}

void FractureSensor::OnTriggerEnter(Collider* other) {
  Fracture* f = fracture ? fracture.get() : gameObject()->GetComponentInParent<Fracture>();
  if (!f || !other) return;
  Rigidbody* body = other->attachedRigidbody();
  if (!body) return;
  f->Hit(body, body->velocity());
}

}  // namespace engine
