#pragma once
// The "no video is ready" toast: blinks 16 times at 0.1 s of real time and hides.
#include "game/appflow/popups/BlinkingToast.h"

class NoAdsLoaded : public BlinkingToast<NoAdsLoaded> {
 public:
  static constexpr float MAX_TIME_DELAY = 1.6f;
  static constexpr float switchSpan = 0.1f;

  void ShowNotification() { Blink(); }
  bool blinking() const { return isTicking; }
  std::string_view TypeName() const override { return "NoAdsLoaded"; }
};
