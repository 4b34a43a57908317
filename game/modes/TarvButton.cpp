/*
 * Turns a press into full steering, -1 or 1 by side, and a release into 0.
 */
#include "game/modes/TarvButton.h"

void TarvButton::OnPress(bool pressed) {
  isPressed = pressed;
  if (engine::secondpackage::UserInput* input = UserInput.get()) {
    input->horizontal = pressed ? (isRight ? 1.f : -1.f) : 0.f;
  }
}
