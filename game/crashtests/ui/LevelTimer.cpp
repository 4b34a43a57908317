/*
 * Adds up frame time while enabled, shows what is left of the limit, and at zero wrecks the
 * container's car in offline play.
 */
#include "game/crashtests/ui/LevelTimer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/appflow/online/OnlineMatch.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/CrashTestRules.h"
#include "game/vehicle/health_damage/CarHealth.h"

void LevelTimer::Start() {
  if (_animator) _animator->SetBool("pulse", false);
  // Replaces the header's default of 120, so a limit set before Start is lost.
  timer = 150.f;
}

void LevelTimer::Update() {
  if (!enableTimer) return;
  time += engine::Time::deltaTime();
  float left = timer - time;
  if (timeText) {
    // The last frame can overshoot the limit, so the shown value is held at zero: 150.01 elapsed
    // gives 0, not -0.01.
    timeText->SetText(crashtests::TwoDecimals(std::max(left, 0.f)));
    timeText->color = left <= 15.f ? engine::Color(1, 0, 0, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
  }
  // With a limit of 150 the pulse and the red text begin at 135 seconds.
  if (left <= 15.f && _animator) _animator->SetBool("pulse", true);
  if (time >= timer) EndLevel();
}

void LevelTimer::EndLevel() {
  // Cleared before the early returns, so Update does not come back here on the next frame.
  enableTimer = false;
  if (OnlineMatch::IsMultiplayer()) return;  // online the timer never wrecks a car
  if (!CarContainer::Instance || !CarContainer::Instance->currCar) return;
  if (auto* health = CarContainer::Instance->currCar->GetComponent<CarHealth>()) health->WreckCar();
}
