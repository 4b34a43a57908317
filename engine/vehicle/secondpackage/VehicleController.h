#pragma once
// Base of every vehicle of the second package: its body, its contacts for effects, reset and restore.
// Restoring is a request: the car's damage component listens and puts the car back together.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace engine::secondpackage {

class VehicleController : public Component {
 public:
  Ref<Rigidbody> RB;

  Event<const Collision&> CollisionAction;
  Event<> OnRestoreAction;

  // Asks the car's damage handling to put it back together.
  void RestoreVehicle();
  // Puts the car back on its wheels: one unit up, upright with its present heading, at rest.
  void ResetVehicle();

  void Awake() override;
  void OnCollisionEnter(const Collision& c) override;
  std::string_view TypeName() const override { return "VehicleController"; }
};

}  // namespace engine::secondpackage
