#pragma once
// A level's pause panel. Its menu button opens the exit confirmation, except while a mode that wants
// it runs (the ramp jump, which has no end of its own when the car never crashes): then it leaves
// for the garage at once, as the confirmed exit does.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PausePanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> exitConfirmPanel;
  // True while the running mode's pause menu goes straight to the garage; set by that mode.
  static inline std::function<bool()> leavesAtOnce;

  void MenuButton();
  // Music stopped, time scale 1, the current mission's end event, "Garage" loaded.
  void ExitToGarage();
  std::string_view TypeName() const override { return "PausePanel"; }
};
