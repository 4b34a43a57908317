/*
 * Prepares the panel from the session's trial data or from the bots container, and holds the
 * player's car until StartDerby. Start takes control from the car and hides the mission canvas
 * things; StartDerby undoes both, starts the bots and closes the panel. In the free-for-all the
 * chosen number lives in DerbyBotsContainer::BotsCount, which the minus and plus buttons read and
 * write through SetCount, so text and container stay in step.
 */
#include "game/modes/crashpanels/StartDerbyPanel.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/locale/Localization.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/modes/MissionCanvas.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/modes/carcontainer/DerbyBotsContainer.h"
#include "game/modes/crashpanels/PanelActions.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"

namespace {
// Gives null when the container or its current car is missing, so callers must check the result.
CarPhysicsController* PlayerCar() {
  CarContainer* c = CarContainer::Instance.get();
  return c && c->currCar ? c->GetCurrCarControllerV3() : nullptr;
}
}  // namespace

void StartDerbyPanel::Start() {
  crashpanels::AllowDynamicResolution(false);
  MissionCanvas::HideThings2Hide();
  if (CarPhysicsController* car = PlayerCar()) car->canControl = false;

  // Without session data the panel shows neither the count buttons nor the reward line, and the
  // texts stay as the scene has them.
  SessionData* session = SessionData::Instance.get();
  if (!session) {
    ChangePosition(true);
    if (TrialThings) TrialThings->SetActive(false);
    return;
  }
  const int index = session->DerbyTrial2StartIndex;
  // The index must fit the trial list before it is used. The size is cast to int so that a
  // negative index is compared as a signed number; a trial flag with a bad index falls through to
  // the free-for-all.
  if (session->IsStartDerbyTrial && index >= 0 && index < static_cast<int>(session->derbyTrialDatas.size())) {
    const DerbyTrialData& trial = session->derbyTrialDatas[static_cast<size_t>(index)];
    engine::EngineAnalytics::CustomEvent(engine::text::Format("StartDerbyPanel.Start() trial : {0}", {std::to_string(index)}));
    // The index counts from zero and the title from one: index 0 is shown as trial 1.
    if (TitleText) TitleText->SetText(engine::Localization::Format("mission_trialnum", {std::to_string(index + 1)}));
    if (enemiesCountText) enemiesCountText->SetText(std::to_string(trial.DerbyTrialBotNames.size()));
    ChangePosition(true);
    // Zero stars means not yet won; one star is enough to hide the reward line.
    const bool unwon = GameData::GetDerbyTrialStarsCount(index) == 0;
    if (TrialThings) TrialThings->SetActive(unwon);
    // The reward line shows what the first win pays: twice the trial's reward.
    if (unwon && RewardText) RewardText->SetText(engine::text::FormatNumber(2.f * trial.Reward, "0"));
    return;
  }
  engine::EngineAnalytics::CustomEvent(
      engine::text::Format("StartDerbyPanel.Start() free-for-all : {0}", {SceneLoader::GetCurrSceneName()}));
  if (TitleText) TitleText->SetText(engine::Localization::Text("derby"));
  if (DerbyBotsContainer* derby = DerbyBotsContainer::Instance.get(); derby && enemiesCountText) {
    enemiesCountText->SetText(std::to_string(derby->BotsCount));
  }
  ChangePosition(false);
  if (TrialThings) TrialThings->SetActive(false);
}

// The upper position goes with hidden count buttons, the bottom one with visible buttons, so both
// are switched together here.
void StartDerbyPanel::ChangePosition(bool isUpper) {
  if (ChangeEnemiesCountThings) ChangeEnemiesCountThings->SetActive(!isUpper);
  if (enemiesCountText) {
    if (auto* rect = enemiesCountText->GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition(isUpper ? upperPosition : bottomPosition);
    }
  }
}

// The text changes even when there is no bots container, but then the number is kept nowhere else
// and the next press counts from 1 again.
void StartDerbyPanel::SetCount(int count) {
  if (enemiesCountText) enemiesCountText->SetText(std::to_string(count));
  if (DerbyBotsContainer* derby = DerbyBotsContainer::Instance.get()) derby->BotsCount = count;
}

void StartDerbyPanel::MinusEnemyButtonClick() {
  DerbyBotsContainer* derby = DerbyBotsContainer::Instance.get();
  // The lowest count is 1. From 2 a press gives 1 and greys out the minus button; from 1 it gives
  // 0, which is raised back to 1.
  int count = (derby ? derby->BotsCount : 1) - 1;
  if (count <= 1) {
    count = 1;
    if (minusEnemyButton) minusEnemyButton->SetInteractable(false);
  }
  // A step down always leaves room for a step up, so plus is enabled again even if it was greyed
  // out at the maximum.
  if (plusEnemyButton) plusEnemyButton->SetInteractable(true);
  SetCount(count);
}

void StartDerbyPanel::PlusEnemyButtonClick() {
  DerbyBotsContainer* derby = DerbyBotsContainer::Instance.get();
  int count = (derby ? derby->BotsCount : 1) + 1;
  // The mirror of the lower limit: a count that reaches or passes the maximum is set to it and
  // plus is greyed out, while minus becomes usable again.
  if (count >= GameConstants::MaxDerbyEnemiesCount) {
    count = GameConstants::MaxDerbyEnemiesCount;
    if (plusEnemyButton) plusEnemyButton->SetInteractable(false);
  }
  if (minusEnemyButton) minusEnemyButton->SetInteractable(true);
  SetCount(count);
}

void StartDerbyPanel::StartDerby() {
  crashpanels::AllowDynamicResolution(true);
  if (DerbyBotsContainer* derby = DerbyBotsContainer::Instance.get()) derby->StartBots();
  // The car is looked up again rather than kept from Start, so the one held at this moment gets
  // its engine started and its control back.
  if (CarPhysicsController* car = PlayerCar()) {
    car->StartEngine(true);
    car->canControl = true;
  }
  MissionCanvas::ShowThings2Hide();
  Hide();
}

void StartDerbyPanel::Hide() { gameObject()->SetActive(false); }
