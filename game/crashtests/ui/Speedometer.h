#pragma once
// Shows the player car's speed on the dashboard.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/vehicle/CarPhysicsController.h"

class Speedometer : public engine::Component {
 public:
  engine::Ref<engine::Text> speedText;
  engine::Ref<CarPhysicsController> _playerCarController;
  void Awake() override;
  void LateUpdate() override;
  std::string_view TypeName() const override { return "Speedometer"; }
};
