#pragma once
// A crash-test front-end level's pause panel: opening it stops the game (or slows it to a crawl where
// the level asks) and saves the profile; continue runs the game again; menu asks before leaving, except
// in a mode that leaves at once (the ramp jump, whose run may never end by itself).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/utils/ui/AbstractButtonView.h"

class PausePanel : public engine::Component {
 public:
  static inline engine::Ref<PausePanel> Instance;
  // True while the running mode's pause menu goes straight to the garage; set by that mode.
  static inline std::function<bool()> leavesAtOnce;

  bool scaleIsSmall = false;  // pause in slow motion instead of a full stop
  float timescale = 0.05f;

  void Show();
  void Hide();
  void MenuButton();
  // Music stopped, time scale 1, the current mission's end event, "Garage" loaded.
  void ExitToGarageButton();
  void RestartButton();
  void ContinueButton();

  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "PausePanel"; }
};

// The button that opens the pause panel.
class PausePanelOpenButton : public Common::Utils::UI::AbstractButtonView {
 public:
  std::string_view TypeName() const override { return "PausePanelOpenButton"; }

 protected:
  void OnButtonClicked() override {
    if (PausePanel* panel = PausePanel::Instance.get()) panel->Show();
  }
};
