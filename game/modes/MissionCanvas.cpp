/*
 * Gives the mission code static calls for the mission HUD: countdown, checkpoint progress, timer
 * and the start and finish panels. Awake registers the canvas that these calls act on, and without
 * one they leave the HUD alone. The mission to show is not kept here but in MissionsContainer,
 * where ShowPreviewMissionPanel stores it and the later panel calls read it back.
 */
#include "game/modes/MissionCanvas.h"

#include "engine/core/Text.h"
#include "game/vehicle/health_damage/RoundHooks.h"
#include "game/modes/MissionsContainer.h"
#include "game/modes/missioncanvas/FinishMissionPanel.h"
#include "game/modes/missioncanvas/StartMissionPanel.h"
#include "game/modes/missions_checkpoints/MissionController.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
  for (auto& o : objects) {
    if (o) o->SetActive(on);
  }
}

// Null both when there is no container and when no mission has been chosen, so callers need just
// one check.
MissionController* Current() {
  MissionsContainer* missions = MissionsContainer::Instance();
  return missions ? missions->CurrentMissionController.get() : nullptr;
}

}  // namespace

void MissionCanvas::Awake() {
  _missionCanvas = this;
  Instance = gameObject();
  // The handlers use the static call and capture nothing; `this` is passed only as the subscriber.
  CarHealthEvents::playerWrecked().Add(this, [](CarHealth*) { HideGameOverThings(); });
  CarHealthEvents::botDeathViewStarted().Add(this, [] { HideGameOverThings(); });
}

void MissionCanvas::OnDestroy() {
  // Clears the registration only if it is still this canvas, so the late destruction of an old
  // canvas does not unregister its successor.
  if (_missionCanvas.get() == this) {
    _missionCanvas = nullptr;
    Instance = nullptr;
  }
}

// Puts a colon before the hundredths, where InGameGUI::ConvertTime puts a point: 65.27 s reads
// 01:05:27.
std::string MissionCanvas::DurationText(float seconds) {
  return engine::text::FormatTimeSpan(seconds, "mm\\:ss\\:ff");
}

// The hundredths are a fixed "00", as a limit is in whole seconds: 90 splits into 1 and 30.
// Minutes do not wrap, so 3900 gives 65 and 0.
std::string MissionCanvas::LimitText(int seconds) {
  return engine::text::Format("{0:D2}:{1:D2}:00", {std::to_string(seconds / 60), std::to_string(seconds % 60)});
}

void MissionCanvas::ShowMapProgresses(bool show) {
  MissionCanvas* c = missionCanvas();
  if (c && c->CoinsProgressBack) c->CoinsProgressBack->SetActive(show);
}

void MissionCanvas::UpdateCountdownTimerText(const std::string& text) {
  MissionCanvas* c = missionCanvas();
  if (!c || !c->TimerText) return;
  if (!c->TimerText->gameObject()->activeSelf()) c->TimerText->gameObject()->SetActive(true);
  c->TimerText->SetText(text);
  // Starting at time 0 replays the animation from its beginning for each new count, even if the
  // previous run has not ended.
  if (c->TimerTextAnimator) c->TimerTextAnimator->Play("TimerAnim", -1, 0.f);
}

void MissionCanvas::HideCountdownTimerText() {
  MissionCanvas* c = missionCanvas();
  if (c && c->TimerText) c->TimerText->gameObject()->SetActive(false);
}

// Opens no panel: it makes `mc` the current mission, which ShowStartMissionPanel,
// ShowFinishMissionPanel and PreStartMission then use. It has to come before them, and it works
// without a canvas.
void MissionCanvas::ShowPreviewMissionPanel(MissionController* mc) {
  if (MissionsContainer* missions = MissionsContainer::Instance()) missions->CurrentMissionController = mc;
}

// The map progress and the Things2Hide objects are hidden even when no mission is set; only the
// panel itself needs one.
void MissionCanvas::ShowStartMissionPanel() {
  MissionCanvas* c = missionCanvas();
  if (!c) return;
  ShowMapProgresses(false);
  HideThings2Hide();
  if (c->StartMissionPanel) {
    if (MissionController* mission = Current()) c->StartMissionPanel->ShowStartMissionPanel(mission);
  }
}

// Brings back the Things2Hide objects but not the map progress, which needs its own
// ShowMapProgresses(true).
void MissionCanvas::HideStartMissionPanel() {
  MissionCanvas* c = missionCanvas();
  if (!c) return;
  ShowThings2Hide();
  if (c->StartMissionPanel) c->StartMissionPanel->HideStartMissionPanel();
}

// Hides the checkpoint counter, which the next UpdateProgressText shows again.
void MissionCanvas::ShowFinishMissionPanel() {
  MissionCanvas* c = missionCanvas();
  if (!c) return;
  if (c->ProgressBack) c->ProgressBack->SetActive(false);
  HideThings2Hide();
  if (c->FinishMissionPanel) {
    if (MissionController* mission = Current()) c->FinishMissionPanel->ShowFinishMissionPanel(mission);
  }
}

void MissionCanvas::ShowThings2Hide() {
  if (MissionCanvas* c = missionCanvas()) SetAll(c->Things2Hide, true);
}
void MissionCanvas::HideThings2Hide() {
  if (MissionCanvas* c = missionCanvas()) SetAll(c->Things2Hide, false);
}
void MissionCanvas::ShowGameOverThings() {
  if (MissionCanvas* c = missionCanvas()) SetAll(c->Things2HideAtGameOver, true);
}
// Works on a list separate from Things2Hide. It runs when the player's car is wrecked and when a
// computer car's death view starts; ShowGameOverThings undoes it.
void MissionCanvas::HideGameOverThings() {
  if (MissionCanvas* c = missionCanvas()) SetAll(c->Things2HideAtGameOver, false);
}

// Shows the counter if it was hidden, then writes, for example, "3/  10" with two spaces after the
// slash.
void MissionCanvas::UpdateProgressText(int currCheckPoint, int totalCheckpoints) {
  MissionCanvas* c = missionCanvas();
  if (!c) return;
  if (c->ProgressBack && !c->ProgressBack->activeSelf()) c->ProgressBack->SetActive(true);
  if (c->ProgressText) c->ProgressText->SetText(std::to_string(currCheckPoint) + "/  " + std::to_string(totalCheckpoints));
}

// Changes the text only; unlike the countdown, it does not activate a hidden label.
void MissionCanvas::UpdateTimerText(float time) {
  MissionCanvas* c = missionCanvas();
  if (c && c->MissionTimer) c->MissionTimer->SetText(DurationText(time));
}

void MissionCanvas::PreStartMission() {
  if (MissionController* mission = Current()) mission->PreStartMission();
}
