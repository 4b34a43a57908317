/*
 * Moves a part between two states: fitted under its car parent, or loose with a body of its own.
 * Remember records the fitted pose and parent once, before anything can move the part, and
 * RestoreObject returns to that record.
 */
#include "engine/vehicle/secondpackage/DetachableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine::secondpackage {

// Its place and budget are taken on first use, after the car model has set them.
void DetachableObject::Start() { Remember(); }

void DetachableObject::Remember() {
  if (remembered_) return;
  remembered_ = true;
  parent_ = transform()->parent();
  localPosition_ = transform()->localPosition();
  localRotation_ = transform()->localRotation();
  budgetLeft_ = ForceBudget;
}

void DetachableObject::SetDamageForce(float force) {
  Remember();
  if (detached_ || force <= 0.f) return;
  if (UseForceBudget) {
    // Hits add up here: a budget of 300 survives two hits of 120 and gives way at a third of 60.
    budgetLeft_ -= force;
    if (budgetLeft_ <= 0.f) Detach();
  } else if (force >= LooseForce) {
    Detach();
  }
}

void DetachableObject::Detach() {
  Remember();
  if (detached_) return;
  detached_ = true;
  // The car's body is looked up through the remembered parent, and its velocity at the part is
  // read, so the loose part carries on at the car's speed instead of stopping dead.
  Rigidbody* carBody = parent_ ? parent_->gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
  Vector3 at = transform()->position();
  Vector3 velocity = carBody ? carBody->GetPointVelocity(at) : Vector3::zero;
  transform()->SetParent(nullptr, true);
  auto* body = gameObject()->AddComponent<Rigidbody>();
  body->SetMass(Mass);
  body->SetVelocity(velocity);
  ownBody_ = body;
  if (UseHinge && carBody) {
    auto* hinge = gameObject()->AddComponent<HingeJoint>();
    hinge->SetAnchor(HingeAnchor);
    hinge->SetAxis(HingeAxis);
    hinge->SetUseLimits(true);
    hinge->SetLimits(HingeLimits);
    hinge->SetBreakForce(HingeBreakForce);
    hinge->SetConnectedBody(carBody);
    hinge_ = hinge;
  }
  OnDetachAction();
}

void DetachableObject::RestoreObject() {
  Remember();
  budgetLeft_ = ForceBudget;
  // The budget is refilled even for a part still fitted; only a loose one needs the rest.
  if (!detached_) return;
  detached_ = false;
  // Out of the simulation now, not at the end of the frame, so no step moves the refitted part.
  if (hinge_) {
    hinge_->SetEnabled(false);
    Destroy(hinge_.get());
  }
  if (ownBody_) {
    ownBody_->SetEnabled(false);
    Destroy(ownBody_.get());
  }
  hinge_ = nullptr;
  ownBody_ = nullptr;
  // The world pose is not kept, since the recorded local pose is written next.
  transform()->SetParent(parent_.get(), false);
  transform()->SetLocalPosition(localPosition_);
  transform()->SetLocalRotation(localRotation_);
}

}  // namespace engine::secondpackage
