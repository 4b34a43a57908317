/*
 * Repeats a 150 s cycle in unscaled time, so slow motion does not stretch it.
 */
#include "game/crashtests/ui/AdsBreakTimer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/CrashTestRules.h"

using crashtests::SetActive;

void AdsBreakTimer::Start() {
  timer = 150.f;
  Hide();
}

void AdsBreakTimer::Hide() {
  SetActive(banner, false);
  if (timeText) timeText->SetText("");
}

void AdsBreakTimer::Update() {
  time += engine::Time::unscaledDeltaTime();
  // The banner shows for the last 5 s: with a timer of 150 it appears at 145.
  if (timer - time <= 5.f) {
    SetActive(banner, true);
    if (timeText) timeText->SetText(crashtests::TwoDecimals(std::max(timer - time, 0.f)));
  }
  if (time >= timer) {
    time = 0.f;
    Hide();
  }
}
