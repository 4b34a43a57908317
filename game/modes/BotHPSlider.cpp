#include "game/modes/BotHPSlider.h"

#include <algorithm>

#include "engine/core/Time.h"

void BotHPSlider::UpdateSliderValue(float fraction) {
  value = fraction;
  StopCoroutine("FollowFill");
  StartCoroutine("FollowFill", FollowFill(fraction));
}

engine::Routine BotHPSlider::FollowFill(float target) {
  co_await engine::WaitForSeconds{1.f};
  float from = damageFill;
  for (float t = 0.f; t < 0.25f;) {
    t += engine::Time::deltaTime();
    damageFill = from + (target - from) * std::min(t / 0.25f, 1.f);
    co_await engine::NextFrame{};
  }
  damageFill = target;
}
