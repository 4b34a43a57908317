/*
 * Switches the global time scale between 0.3 and 1 and drains an indicator in between. A press, or
 * Update on an empty indicator, leads to the same pair of steps: set the scale, then show or hide
 * the effect. The show and hide methods touch only the indicator and the flag, so their caller
 * must set the time scale.
 */
#include "game/modes/crashpanels/SlowMoButton.h"

#include "engine/core/Time.h"
#include "game/profile/oddscripts/GameConstants.h"

void SlowMoButton::Awake() {
  Instance = this;
  _slowMoActive = false;
}

void SlowMoButton::OnDestroy() {
  // Another button may have taken Instance over; it must not be cleared then.
  if (Instance.get() == this) Instance = nullptr;
}

void SlowMoButton::SlowMoButtonClick() {
  if (_slowMoActive) {
    engine::Time::SetTimeScale(1.f);
    HideSlowMoButtonEffect();
    return;
  }
  engine::Time::SetTimeScale(kSlowMoScale);
  ShowSlowMoButtonEffect();
}

void SlowMoButton::ShowSlowMoButtonEffect() {
  fill_ = 1.f;
  if (SlowMoImageActive) {
    SlowMoImageActive->SetEnabled(true);
    SlowMoImageActive->SetFillAmount(fill_);
  }
  if (SlowMoTextActive) SlowMoTextActive->SetEnabled(true);
  _slowMoActive = true;
}

void SlowMoButton::HideSlowMoButtonEffect() {
  if (SlowMoImageActive) SlowMoImageActive->SetEnabled(false);
  if (SlowMoTextActive) SlowMoTextActive->SetEnabled(false);
  _slowMoActive = false;
}

void SlowMoButton::Update() {
  // A paused game keeps its slow motion: ending it under the pause panel would run the game again.
  if (!_slowMoActive || engine::Time::timeScale() == 0.f) return;
  // Unscaled time keeps the length in real seconds: with a SlowMoTime of 10, half a second takes
  // 0.05 off the fill whatever the time scale.
  fill_ -= engine::Time::unscaledDeltaTime() / GameConstants::SlowMoTime;
  if (SlowMoImageActive) SlowMoImageActive->SetFillAmount(fill_);
  if (fill_ <= 0.f) {
    engine::Time::SetTimeScale(1.f);
    HideSlowMoButtonEffect();
  }
}
