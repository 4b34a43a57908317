#pragma once
// Shows the player car's speed on the dashboard.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/crashtests/ui/PlayerCarFollow.h"
#include "game/vehicle/CarPhysicsController.h"

class Speedometer : public engine::Component {
 public:
  engine::Ref<engine::Text> speedText;
  engine::Ref<CarPhysicsController> _playerCarController;
  engine::Ref<CarHealth> _playerCarHealth;  // online free ride: the car followed until it dies
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  std::string_view TypeName() const override { return "Speedometer"; }

 private:
  PlayerCarFollow follow_;
};
