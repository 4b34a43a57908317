/*
 * Polls the keyboard once per Update, storing held controls in public fields and raising events
 * for single key presses.
 */
#include "engine/vehicle/secondpackage/UserInput.h"

#include "engine/core/Input.h"

namespace engine::secondpackage {

void UserInput::Update() {
  // With ReadKeyboard off nothing is written, so values set from elsewhere survive the frame.
  if (!ReadKeyboard) return;
  horizontal = Input::GetAxis("Horizontal");
  vertical = Input::GetAxis("Vertical");
  brake = Input::GetKey(KeyCode::Space) ? 1.f : 0.f;
  boost = Input::GetKey(KeyCode::LeftShift);
  if (Input::GetKeyDown(KeyCode::R)) OnRestartScene();
  if (Input::GetKeyDown(KeyCode::N)) OnSetNextCar();
  // The argument is a change to the time scale, not a new scale.
  if (Input::GetKeyDown(KeyCode::Alpha9)) OnChangeTimeScale(-0.1f);
  if (Input::GetKeyDown(KeyCode::Alpha0)) OnChangeTimeScale(0.1f);
  if (Input::GetKeyDown(KeyCode::T)) OnRestoreCar();
  if (Input::GetKeyDown(KeyCode::C)) OnChangeView();
}

}  // namespace engine::secondpackage
