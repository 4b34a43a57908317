#pragma once
// A breakable box (a wall, a glass pane): hit hard enough it is replaced by a grid of loose pieces,
// gathered under one object ("<name> pieces") placed under `piecesParent`. Breaking can be decided
// on contact with the solid box, or earlier by a sensor volume in front of it so that the body that
// breaks it drives on through the pieces instead of stopping at the box.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

namespace engine {

class BoxCollider;
class Rigidbody;

class Fracture : public Component {
 public:
  // Speed (m/s) of the hitting body, relative to the box, from which the box breaks.
  float breakThreshold = 5.f;
  int piecesX = 3, piecesY = 3;  // grid across the box's width and height
  float piecesMass = 200.f;      // total mass of the pieces
  // Share of the breaking body's speed taken by the break itself (0 keeps it all).
  float absorbedSpeed = 0.f;
  Ref<Transform> piecesParent;  // none: the pieces stand at the scene's root

  // Raised once, with the pieces' object and the body that broke the box (none when broken by code).
  Event<GameObject*, Rigidbody*> onBroken;
  // Raised on every contact with the solid box, broken or not.
  Event<const Collision&> onContact;

  bool broken() const { return broken_; }
  GameObject* pieces() const { return pieces_.get(); }

  // Breaks now; the pieces take `velocity` (world, m/s). Null when already broken or no box.
  GameObject* Break(const Vector3& velocity, Rigidbody* by = nullptr);
  // A body met the box or its sensor at `relativeSpeed`: breaks when at or above the threshold.
  bool Hit(Rigidbody* body, const Vector3& relativeVelocity);

  void OnCollisionEnter(const Collision& c) override;
  std::string_view TypeName() const override { return "Fracture"; }

 private:
  bool broken_ = false;
  Ref<GameObject> pieces_;
};

// A trigger volume in front of a Fracture (on a child of its object): decides the break before the
// body reaches the box.
class FractureSensor : public Component {
 public:
  Ref<Fracture> fracture;  // none: the Fracture on the parent
  void OnTriggerEnter(Collider* other) override;
  std::string_view TypeName() const override { return "FractureSensor"; }
};

}  // namespace engine
