#pragma once
// The HUD's side of the second package's on-screen controls: their input reaches the two steering
// buttons, which show from then on.
#include "game/vehicle/softbody/ArenaLinks.h"

class SteeringButtonsRelay : public SteeringButtonsLink {
 public:
  void SetSteeringInput(engine::secondpackage::UserInput* input) override;
  std::string_view TypeName() const override { return "SteeringButtonsRelay"; }
};
