/*
 * Fills the mission start panel, the result panel and the free-mode start panel, and carries out
 * their buttons. The start panel reads its limits and rewards from the mission controller it is
 * given. The result panel keeps its controller, because the rewarded video finishes later and asks
 * it for the reward again; its Update runs a small timeline on timer, startTimer and
 * RewardDoubled, which are reset at each opening. The free-mode panel totals stored progress in
 * Awake and starts the car's engine once the car is available.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/ui/TweenShortcuts.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/modes/MissionCanvas.h"
#include "game/modes/MissionsContainer.h"
#include "game/modes/crashpanels/PanelActions.h"
#include "game/modes/missioncanvas/FinishMissionPanel.h"
#include "game/modes/missioncanvas/StartFreemodePanel.h"
#include "game/modes/missioncanvas/StartMissionPanel.h"
#include "game/modes/missions_checkpoints/MissionController.h"
#include "game/modes/missions_checkpoints/PlayerCar.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/services/AnalyticsEventer.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/RunEngineAtAwake.h"

namespace {

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}

std::string Money(float amount) { return engine::text::FormatNumber(amount, "0"); }

std::string Localized(std::string_view key, const std::string& arg) {
  return engine::Localization::Format(key, {arg});
}

// Null both when there is no missions container and when it has no current mission, so callers
// need a single check.
MissionController* CurrentMission() {
  MissionsContainer* missions = MissionsContainer::Instance();
  return missions ? missions->CurrentMissionController.get() : nullptr;
}

}  // namespace

// --- Start panel ---------------------------------------------------------------------------------

void StartMissionPanel::ShowStartMissionPanel(MissionController* controller) {
  if (!controller) return;
  crashpanels::AllowDynamicResolution(false);
  gameObject()->SetActive(true);
  // Starts the clip from its beginning, so the panel animates again each time it is shown.
  if (_animator) _animator->Play("Show", -1, 0.f);
  SetText(Title, Localized("mission_trialnum", std::to_string(controller->MissionId)));
  // The first reward has no time limit, so its row shows a fixed text where the other two show
  // their limits.
  SetText(Time1, engine::Localization::Text("mission_end"));
  SetText(Time2, MissionCanvas::LimitText(controller->Mission_Time2));
  SetText(Time3, MissionCanvas::LimitText(controller->Mission_Time3));
  // The configured rewards are doubled for display: a Mission_Reward1 of 250 is shown as "500".
  SetText(Reward1, Money(2.f * controller->Mission_Reward1));
  SetText(Reward2, Money(2.f * controller->Mission_Reward2));
  SetText(Reward3, Money(2.f * controller->Mission_Reward3));
}

void StartMissionPanel::HideStartMissionPanel() { gameObject()->SetActive(false); }

void StartMissionPanel::StartMissionButton() {
  crashpanels::AllowDynamicResolution(true);
  if (MissionController* mission = CurrentMission()) mission->StartMission();
}

// --- Result panel --------------------------------------------------------------------------------

void FinishMissionPanel::ShowFinishMissionPanel(MissionController* controller) {
  if (!controller) return;
  crashpanels::AllowDynamicResolution(false);
  _controller = controller;
  gameObject()->SetActive(true);
  // Puts the stars back to one lit and two dark, since the panel may still show an earlier result.
  // The stored count then lights the rest: 2 stars give on, on, off.
  for (auto* star : {Star1.get(), Star2.get(), Star3.get()}) {
    if (star) star->sprite = star == Star1.get() ? StarOn : StarOff;
  }
  SetText(Title, Localized("mission_trialnum", std::to_string(controller->MissionId)));
  SetText(PlayerTimeText, Localized("mission_yourtime", MissionCanvas::DurationText(controller->time)));
  SetText(PlayerRewardText, Money(controller->GetMissionReward()));
  const int stars = GameData::GetTrialStarsCount(controller->MissionId);
  if (stars >= 2 && Star2) Star2->sprite = StarOn;
  if (stars >= 3 && Star3) Star3->sprite = StarOn;
  if (DoubleRewardButton) DoubleRewardButton->SetActive(false);
  if (DoubledRewardText) DoubledRewardText->SetActive(false);
  // These three restart the timeline in Update; without resetting RewardDoubled, a second result
  // would open as already doubled.
  timer = 0.f;
  startTimer = true;
  RewardDoubled = false;
  engine::EngineAnalytics::CustomEvent(
      engine::text::Format("FinishMissionPanel.ShowFinishMissionPanel() : {0}", {std::to_string(controller->MissionId)}));
}

void FinishMissionPanel::Update() {
  // Once doubled, this branch holds the button hidden and the text shown on every frame, and the
  // timeline below no longer runs.
  if (RewardDoubled) {
    if (DoubleRewardButton && DoubleRewardButton->activeSelf()) DoubleRewardButton->SetActive(false);
    if (DoubledRewardText && !DoubledRewardText->activeSelf()) DoubledRewardText->SetActive(true);
    return;
  }
  if (startTimer && timer < 2.f) {
    // Unscaled time keeps counting after the time scale drops to 0 at one second, so the timer can
    // still reach two. If one long frame adds 2.5 seconds, time stops in that frame and the button
    // appears in the next.
    timer += engine::Time::unscaledDeltaTime();
    if (timer >= 1.f && engine::Time::timeScale() > 0.f) engine::Time::SetTimeScale(0.f);
    return;
  }
  if (timer >= 2.f) {
    if (DoubleRewardButton && !DoubleRewardButton->activeSelf()) DoubleRewardButton->SetActive(true);
    if (DoubledRewardText && DoubledRewardText->activeSelf()) DoubledRewardText->SetActive(false);
  }
}

void FinishMissionPanel::DoubleReward() {
  // Nothing is paid here; CompleteMethod does that when the video service calls it back.
  crashpanels::ShowRewardedVideo(RewardCallback(this, &FinishMissionPanel::CompleteMethod));
}

void FinishMissionPanel::CompleteMethod() {
  MissionController* mission = _controller.get();
  // The controller may also be gone by the time the video ends, in which case nothing is paid.
  if (RewardDoubled || !mission) return;  // one doubling per result
  AnalyticsEventer::AddLog("ad_finishMission_doubleReward");
  if (DoubleRewardButton) DoubleRewardButton->SetActive(false);
  // Adds the reward a single time, while the label shows the sum of both payments: a reward of 500
  // adds 500 more and reads "1000".
  const float reward = mission->GetMissionReward();
  GameData::SetMoney(GameData::Money() + reward);
  if (PlayerRewardText) {
    PlayerRewardText->SetText(Money(2.f * reward));
    // The time scale is normally 0 by now, so the tween is set to run on unscaled time; otherwise
    // the digits would stand still.
    engine::DOText(PlayerRewardText.get(), Money(2.f * reward), 1.f, true, engine::ScrambleMode::Numerals)
        .SetUpdate(true);
  }
  RewardDoubled = true;
  if (DoubledRewardText) DoubledRewardText->SetActive(true);
  GameData::Save(false);
  GameData::figuresChanged();
}

void FinishMissionPanel::GateUnlessDoubled() const {
  // A player who has watched the rewarded video for this result is not sent through the
  // interstitial gate as well.
  if (!RewardDoubled) crashpanels::GameplayInterstitialGate();
}

void FinishMissionPanel::MenuButton() {
  crashpanels::StopMusic();
  // Update has stopped time while the panel was open, so it is started again before leaving for
  // the garage.
  engine::Time::SetTimeScale(1.f);
  crashpanels::Load("Garage");
  crashpanels::SendMissionEndEvent();
  GateUnlessDoubled();
}

void FinishMissionPanel::RestartButton() {
  crashpanels::SendMissionEndEvent();
  crashpanels::Load();
  GateUnlessDoubled();
}

void FinishMissionPanel::ContinueButton() {
  SessionData* session = SessionData::Instance.get();
  // After the last mission there is no next one, so the button acts as the menu button; the same
  // happens when there is no session to carry the number over.
  if (!session || session->Mission2Start == GameConstants::NEWFREEMODETrialsCount) {
    MenuButton();
    return;
  }
  // The session carries the choice into the reloaded scene, so both fields are set before Load.
  // Finishing mission 4 stores 5.
  session->StartMission = true;
  session->Mission2Start += 1;
  crashpanels::SendMissionEndEvent();
  crashpanels::Load("NEWFREEMODE");
  GateUnlessDoubled();
}

void FinishMissionPanel::HideFinishMissionPanel() {
  gameObject()->SetActive(false);
  // Undoes the stop made in Update; hiding the panel without this would leave the game frozen.
  engine::Time::SetTimeScale(1.f);
}

// --- Free-mode start panel -----------------------------------------------------------------------

void StartFreemodePanel::Awake() {
  Instance = this;
  int completed = 0;
  // Mission ids start at 1. Each comparison adds 0 or 1, so a mission with three stars counts as
  // one completed, the same as a mission with one.
  for (int id = 1; id <= GameConstants::NEWFREEMODETrialsCount; ++id) completed += GameData::GetTrialStarsCount(id) > 0;
  SetText(TrialsCompletedText, Money(static_cast<float>(completed)));
  SetText(TotalTrialsText, "/" + std::to_string(GameConstants::NEWFREEMODETrialsCount));
  const std::string scene = SceneLoader::GetCurrSceneName();
  SetText(CurrentCoinsCollectedText, Money(static_cast<float>(GameData::GetCoinsCollectedOnMap(scene))));
  SetText(TotalCoinsText, "/" + std::to_string(GameData::GetTotalCoinsOnMap(scene)));
}

void StartFreemodePanel::Start() {
  crashpanels::AllowDynamicResolution(false);
  MissionCanvas::HideThings2Hide();
}

void StartFreemodePanel::OnDestroy() {
  // Leaves Instance alone if another panel has already replaced this one.
  if (Instance.get() == this) Instance = nullptr;
}

void StartFreemodePanel::Hide() { gameObject()->SetActive(false); }

void StartFreemodePanel::StartFreemode() {
  crashpanels::AllowDynamicResolution(true);
  engine::EngineAnalytics::CustomEvent(
      engine::text::Format("StartFreeModePanel.Start() : {0}", {SceneLoader::GetCurrSceneName()}));
  Hide();
  // The car may still be on its way: its engine starts as soon as the container holds it.
  freemode::WhenContainerCarReady(this, [] {
    // The container is asked again when the callback runs, because the car it holds may not have
    // existed when the button was pressed.
    if (CarPhysicsController* car = freemode::ContainerCar()) car->gameObject()->AddComponent<RunEngineAtAwake>();
  });
  // Brings back what Start hid and sets the timer text to zero, without waiting for the car.
  MissionCanvas::ShowThings2Hide();
  MissionCanvas::UpdateTimerText(0.f);
}
