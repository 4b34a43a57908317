#pragma once
// The text toast: shows the given text and blinks 4 times at 0.7 s of real time; a new text while it
// blinks replaces the old one at once and renews the time.
#include <string>

#include "engine/ui/Text.h"
#include "game/appflow/popups/BlinkingToast.h"

class TextNotification : public BlinkingToast<TextNotification> {
 public:
  static constexpr float MAX_TIME_DELAY = 2.8f;
  static constexpr float switchSpan = 0.7f;
  engine::Ref<engine::Text> message;

  void ShowNotification(const std::string& notification) {
    if (message) message->SetText(notification);
    Blink();
  }
  std::string_view TypeName() const override { return "TextNotification"; }
};
