#pragma once
// The two dummies of a car: the one seated in it and the ragdoll thrown out on a wall hit or a wreck.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicle/dummy/Character.h"
#include "game/vehicle/health_damage/WreckHooks.h"

class CarManeken : public engine::Component, public SeatedDummy {
 public:
  engine::Ref<engine::GameObject> Maneken;
  engine::Ref<Character> EjectManeken;  // a hidden child of the car until thrown

  void HideManeken() override;
  void Awake() override;
  std::string_view TypeName() const override { return "CarManeken"; }
};
