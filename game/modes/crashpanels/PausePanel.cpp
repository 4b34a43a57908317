/*
 * Holds game time while the pause menu is open and restores it on each way back into play or out
 * of the level. Show sets the time scale; Hide alone does not undo it, so ContinueButton resets it
 * first.
 */
#include "game/modes/crashpanels/PausePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/crashpanels/ExitConfirmPanel.h"
#include "game/modes/crashpanels/PanelActions.h"
#include "game/profile/oddscripts/GameData.h"

void PausePanel::Awake() {
  Instance = this;
  gameObject()->SetActive(false);
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    // Zero offsets put the panel's edges on its anchors, whatever offsets it was saved with.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
}

void PausePanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void PausePanel::Show() {
  crashpanels::AllowDynamicResolution(false);
  gameObject()->SetActive(true);
  // At the default 0.05, one real second advances the game by 0.05 seconds.
  engine::Time::SetTimeScale(scaleIsSmall ? timescale : 0.f);
  GameData::Save(false);
}

void PausePanel::Hide() {
  crashpanels::AllowDynamicResolution(true);
  gameObject()->SetActive(false);
}

void PausePanel::MenuButton() {
  // The function may be unset, and calling an empty std::function throws, so it is tested first.
  if (leavesAtOnce && leavesAtOnce()) {
    ExitToGarageButton();
    return;
  }
  if (ExitConfirmPanel* confirm = ExitConfirmPanel::Instance.get()) confirm->Show();
}

void PausePanel::ExitToGarageButton() {
  crashpanels::StopMusic();
  engine::Time::SetTimeScale(1.f);
  crashpanels::SendMissionEndEvent();
  crashpanels::Load("Garage");
  crashpanels::GameplayInterstitialGate();
}

void PausePanel::RestartButton() {
  // Restored before the reload, or the level would start at the paused scale.
  engine::Time::SetTimeScale(1.f);
  crashpanels::Load();
  crashpanels::GameplayInterstitialGate();
}

void PausePanel::ContinueButton() {
  engine::Time::SetTimeScale(1.f);
  Hide();
}
