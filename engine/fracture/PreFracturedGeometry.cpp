/*
 * Builds a grid of rigid bodies from the box collider in advance and swaps it for the solid box
 * when that is broken. Awake makes the grid unless one is already set, and a hard enough collision
 * calls Break, which switches the two objects and sets the fragments moving. Without
 * GeneratedPieces there is nothing to swap in and Break returns null.
 */
#include "engine/fracture/PreFracturedGeometry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void PreFracturedGeometry::Awake() {
  if (!GeneratedPieces) GeneratePieces();
}

GameObject* PreFracturedGeometry::GeneratePieces() {
  auto* box = gameObject()->GetComponent<BoxCollider>();
  if (!box) {
    Debug::LogError("[PreFracturedGeometry] " + gameObject()->name() + " has no box to fracture");
    return nullptr;
  }
  // Done after the box check, so a failed call keeps the earlier fragments.
  if (GeneratedPieces) Destroy(GeneratedPieces.get());
  Transform* t = transform();
  // Left unscaled, because the group takes over this object's local scale; scaling here too would
  // count it twice.
  const Vector3 size = box->size();
  const int nx = std::max(1, piecesX), ny = std::max(1, piecesY), nz = std::max(1, piecesZ);
  const Vector3 piece{size.x / nx, size.y / ny, size.z / nz};
  // A sibling, not a child: Break switches this object off, and child fragments would go off with
  // it.
  GameObject* group = GameObject::Create(gameObject()->name() + " pieces", t->parent());
  group->transform()->SetLocalPosition(t->localPosition());
  group->transform()->SetLocalRotation(t->localRotation());
  group->transform()->SetLocalScale(t->localScale());
  group->SetActive(false);
  // Equal shares with a floor of 0.01: 100 over 3 by 3 by 1 gives about 11.1 each.
  const float mass = std::max(0.01f, piecesMass / static_cast<float>(nx * ny * nz));
  for (int iz = 0; iz < nz; ++iz) {
    for (int iy = 0; iy < ny; ++iy) {
      for (int ix = 0; ix < nx; ++ix) {
        GameObject* p = GameObject::Create("piece", group->transform());
        p->SetTag(gameObject()->tag());
        p->SetLayer(gameObject()->layer());
        // The group stands at this object's origin, so the collider's own centre is added to each
        // cell's offset.
        p->transform()->SetLocalPosition(box->center() + Vector3{-size.x / 2 + piece.x * (ix + 0.5f),
                                                                 -size.y / 2 + piece.y * (iy + 0.5f),
                                                                 -size.z / 2 + piece.z * (iz + 0.5f)});
        // The body before its shape: teardown then frees the shape from a body that is already gone.
        p->AddComponent<Rigidbody>()->SetMass(mass);
        p->AddComponent<BoxCollider>()->SetSize(piece * 0.98f);
      }
    }
  }
  GeneratedPieces = group;
  return group;
}

GameObject* PreFracturedGeometry::Break(const Vector3& velocity, Rigidbody* by) {
  // Tested before broken_ is set, so a call made without fragments can succeed later, after
  // GeneratePieces.
  if (broken_ || !GeneratedPieces) return nullptr;
  broken_ = true;
  GameObject* pieces = GeneratedPieces.get();
  pieces->SetActive(true);
  for (Rigidbody* rb : pieces->GetComponentsInChildren<Rigidbody>()) rb->SetVelocity(velocity);
  gameObject()->SetActive(false);
  onBroken.Invoke(pieces, by);
  return pieces;
}

void PreFracturedGeometry::OnCollisionEnter(const Collision& c) {
  if (broken_ || c.relativeVelocity.magnitude() < breakThreshold) return;
  Rigidbody* body = c.rigidbody;
  // The fragments take 80% of the body's velocity, or start at rest when the collider has no body.
  Break(body ? body->velocity() * 0.8f : Vector3::zero, body);
}

}  // namespace engine
