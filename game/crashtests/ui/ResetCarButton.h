#pragma once
// Puts the player's car back on its wheels; its look shows when a reset is possible.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/crashtests/ui/PlayerCarFollow.h"
#include "game/vehicle/CarPhysicsController.h"

class ResetCarButton : public engine::Component {
 public:
  engine::Ref<engine::Image> buttonView, buttonActive;
  engine::Ref<CarPhysicsController> _carController;
  engine::Ref<CarHealth> _playerCarHealth;  // online free ride: the car followed until it dies
  void ResetCar();
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  std::string_view TypeName() const override { return "ResetCarButton"; }

 private:
  PlayerCarFollow follow_;
};
