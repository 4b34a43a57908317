#pragma once
// Pre-fractured geometry: a solid box whose fragments are made ahead of time and kept switched off
// beside it ("<name> pieces", under the same parent), so that breaking costs nothing but switching the
// box off and the fragments on. Broken by a hit at or above its threshold, or by code.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

namespace engine {

class GameObject;
class Rigidbody;

class PreFracturedGeometry : public Component {
 public:
  // Speed (m/s) of the hitting body, relative to the box, from which it breaks.
  float breakThreshold = 6.f;
  int piecesX = 3, piecesY = 3, piecesZ = 1;  // the fragment grid across, up and along the box
  float piecesMass = 100.f;                   // all fragments together
  // The fragments' object; made when the component is created if the scene gave none.
  Ref<GameObject> GeneratedPieces;

  // Raised once, with the fragments' object and the body that broke the box (none when broken by code).
  Event<GameObject*, Rigidbody*> onBroken;

  bool broken() const { return broken_; }
  // Makes the fragments (switched off) from the box collider on this object; replaces any made before.
  GameObject* GeneratePieces();
  // Breaks now; the fragments take `velocity` (world, m/s). Null when already broken or without fragments.
  GameObject* Break(const Vector3& velocity, Rigidbody* by = nullptr);

  void Awake() override;
  void OnCollisionEnter(const Collision& c) override;
  std::string_view TypeName() const override { return "PreFracturedGeometry"; }

 private:
  bool broken_ = false;
};

}  // namespace engine
