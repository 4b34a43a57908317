#pragma once
// Puts the player's car back on its wheels; its look shows when a reset is possible.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/vehicle/CarPhysicsController.h"

class ResetCarButton : public engine::Component {
 public:
  engine::Ref<engine::Image> buttonView, buttonActive;
  engine::Ref<CarPhysicsController> _carController;
  void ResetCar();
  void Awake() override;
  void Update() override;
  std::string_view TypeName() const override { return "ResetCarButton"; }
};
