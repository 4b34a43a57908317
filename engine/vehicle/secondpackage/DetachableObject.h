#pragma once
// A part that comes loose under enough force: a door, a hood, a bumper. It is checked at its damage
// points; a single intake at the threshold, or (with a force budget) the budget used up, loosens it.
// A loose part gets its own body and, when hinged, swings on the car until the hinge breaks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/physics/Joint.h"

namespace engine {
class Rigidbody;
}

namespace engine::secondpackage {

class DetachableObject : public Component {
 public:
  // Points where hits are measured, in the part's own space.
  std::vector<Vector3> DamageCheckPoints;
  // A single intake this strong loosens the part.
  float LooseForce = 100.f;
  // With a budget, every intake is spent from it and the part comes loose when it is used up.
  bool UseForceBudget = false;
  float ForceBudget = 300.f;
  float Mass = 20.f;
  // Hinged parts swing on the car once loose; the hinge breaks at HingeBreakForce.
  bool UseHinge = false;
  Vector3 HingeAnchor;             // part space
  Vector3 HingeAxis = Vector3::up;  // part space
  JointLimits HingeLimits{-70.f, 0.f};
  float HingeBreakForce = Mathf::Infinity;

  Event<> OnDetachAction;

  bool IsDetached() const { return detached_; }
  float budgetLeft() const { return budgetLeft_; }
  // Damage force from a hit at one of the check points.
  void SetDamageForce(float force);
  void Detach();
  // Back in place on the car, whole.
  void RestoreObject();

  void Start() override;
  std::string_view TypeName() const override { return "DetachableObject"; }

 private:
  void Remember();
  bool remembered_ = false;
  bool detached_ = false;
  float budgetLeft_ = 0.f;
  Ref<Transform> parent_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Ref<Rigidbody> ownBody_;
  Ref<HingeJoint> hinge_;
};

}  // namespace engine::secondpackage
