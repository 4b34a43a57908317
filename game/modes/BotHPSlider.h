#pragma once
// Health bar over a car: the bar jumps to the new fraction, the damage fill follows it after a second.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class BotHPSlider : public engine::Component {
 public:
  float value = 1.f;       // the slider
  float damageFill = 1.f;  // the trailing damage fill
  void UpdateSliderValue(float fraction);
  std::string_view TypeName() const override { return "BotHPSlider"; }

 private:
  engine::Routine FollowFill(float target);
};
