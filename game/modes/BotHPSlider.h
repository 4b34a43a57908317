#pragma once
// Health bar over a car: the bar jumps to the new fraction, the damage fill follows it after a second.
#include "engine/core/Routine.h"
#include "game/vehicle/health_damage/RoundHooks.h"

class BotHPSlider : public CarHealthBar {
 public:
  float value = 1.f;       // the slider
  float damageFill = 1.f;  // the trailing damage fill
  void UpdateSliderValue(float fraction) override;
  std::string_view TypeName() const override { return "BotHPSlider"; }

 private:
  engine::Routine FollowFill(float target);
};
