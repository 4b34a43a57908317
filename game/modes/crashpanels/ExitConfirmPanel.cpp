/*
 * Asks before leaving a level and, on yes, stops the music and loads the garage. The title is
 * chosen each time the panel is enabled, so it follows the mission state of that moment.
 */
#include "game/modes/crashpanels/ExitConfirmPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "game/modes/MissionsContainer.h"
#include "game/modes/crashpanels/PanelActions.h"

void ExitConfirmPanel::Awake() {
  // Registered before switching off, so the hidden panel can still be found and shown.
  Instance = this;
  gameObject()->SetActive(false);
}

void ExitConfirmPanel::OnDestroy() {
  // Leaves the reference alone if another panel has taken it over.
  if (Instance.get() == this) Instance = nullptr;
}

void ExitConfirmPanel::OnEnable() {
  if (!Title) return;
  MissionsContainer* missions = MissionsContainer::Instance();
  const bool inMission = missions && missions->IsMissionInProgress();
  Title->SetText(engine::Localization::Text(inMission ? "exitpanel_leavetrial" : "exitpanel_returngarage"));
}

void ExitConfirmPanel::Show() {
  crashpanels::AllowDynamicResolution(false);
  gameObject()->SetActive(true);
}

void ExitConfirmPanel::Hide() { gameObject()->SetActive(false); }

void ExitConfirmPanel::ConfirmExit(bool confirm) {
  if (!confirm) {
    Hide();
    return;
  }
  crashpanels::StopMusic();
  // The pause panel may have stopped or slowed time; the garage must not start that way.
  engine::Time::SetTimeScale(1.f);
  crashpanels::SendMissionEndEvent();
  crashpanels::Load("Garage");
}
