#pragma once
// The car-physics package's showroom camera: orbits its target and, while self-turn is on, keeps
// turning once its turn timer has run up to zero (a negative timer holds the turn back).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class CarSelectionCamera : public Component {
 public:
  Ref<Transform> target;
  float distance = 8.f;
  float height = 2.f;
  float turnSpeed = 10.f;  // degrees per second
  bool selfTurn = false;
  float turnTimer = 0.f;  // seconds; turning happens while it is at least 0
  float angle = 0.f;      // degrees around the target

  void LateUpdate() override;
  std::string_view TypeName() const override { return "CarSelectionCamera"; }
};

}  // namespace engine
