/*
 * Settles a finished derby in one pass: Show gathers the amounts, pays the derby and trial parts,
 * picks the button and saves. moneyReward and spReward keep the totals, so RewardEarned can add
 * the same sums again after a video. RewardDoubled then blocks a second doubling, keeps the video
 * button hidden through Update and skips the interstitial on the way out.
 */
#include "game/modes/crashpanels/GameOverPanel.h"

#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/modes/carcontainer/DerbyBotsContainer.h"
#include "game/modes/crashpanels/PanelActions.h"
#include "game/modes/trickscore/ScoreCounter.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/services/AnalyticsEventer.h"

namespace {
// Money and experience rise by the same amount.
void Pay(float amount) {
  GameData::SetMoney(GameData::Money() + amount);
  GameData::SetTotalExp(GameData::TotalExp() + amount);
}
void Switch(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
// Gives the session only if a derby trial is running and its index fits the trial list, so callers
// may index derbyTrialDatas without a further check.
SessionData* TrialSession() {
  SessionData* s = SessionData::Instance.get();
  if (!s || !s->IsStartDerbyTrial) return nullptr;
  if (s->DerbyTrial2StartIndex < 0 || s->DerbyTrial2StartIndex >= static_cast<int>(s->derbyTrialDatas.size())) return nullptr;
  return s;
}
}  // namespace

void GameOverPanel::Awake() {
  Instance = this;
  gameObject()->SetActive(false);
}

void GameOverPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// Runs every frame the panel is active and derives both objects from RewardDoubled, so a button
// switched elsewhere is put back in line.
void GameOverPanel::Update() {
  const bool doubleShown = DoubleRewardButton && DoubleRewardButton->activeSelf();
  if (RewardDoubled) {
    if (doubleShown) Switch(DoubleRewardButton, false);
    Switch(DoubledRewardText, true);
  } else {
    if (!doubleShown) Switch(DoubleRewardButton, true);
    Switch(DoubledRewardText, false);
  }
}

void GameOverPanel::Show(bool win) {
  // Guards the payment: a second call in the same level would pay again. Hide does not clear the
  // flag.
  if (shown_) return;
  shown_ = true;
  crashpanels::AllowDynamicResolution(false);
  gameObject()->SetActive(true);

  moneyReward = spReward = 0.f;
  CarContainer* container = CarContainer::Instance.get();
  if (ScoreCounter* counter = container && container->currCar ? container->currCar->GetComponent<ScoreCounter>() : nullptr) {
    // The trick score enters the totals only; Pay is called for the derby and trial sums.
    moneyReward = counter->MoneyScore;
    spReward = counter->SPscore;
  }
  if (DerbyBotsContainer* derby = DerbyBotsContainer::Instance.get()) {
    // With 3 wrecks and 90 seconds this is 2 * (200 * 3 + 90) = 1380.
    const float pay = 2.f * (kPayPerWreck * static_cast<float>(derby->botsCrashed) + derby->time);
    Pay(pay);
    moneyReward += pay;
    spReward += pay;
  }
  if (TitleText) TitleText->SetText(engine::Localization::Text(win ? "gameover_winner" : "gameover_crashedup"));

  Switch(RetryButton, false);
  Switch(ContinueButton, false);
  if (SessionData* trial = TrialSession()) {
    const int index = trial->DerbyTrial2StartIndex;
    if (win) {
      // Zero stars means the trial was not won before. The stars set below make this reward a
      // one-time payment: a Reward of 500 pays 1000 on the first win and nothing extra later.
      if (GameData::GetDerbyTrialStarsCount(index) == 0) {
        const float first = 2.f * trial->derbyTrialDatas[static_cast<size_t>(index)].Reward;
        Pay(first);
        moneyReward += first;
        spReward += first;
        GameData::SetDerbyTrialStarsCount(index, 3);
      }
      // After the last trial there is nothing to continue to, so retry is offered instead. With 10
      // trials that is index 9.
      Switch(index + 1 == GameConstants::DerbyTrialsCount ? RetryButton : ContinueButton, true);
    } else {
      Switch(RetryButton, true);
    }
  } else if (!GameData::IsTestDrive()) {
    Switch(RetryButton, true);
  }
  ShowRewards(1.f);
  // The doubled texts show the full sum after a video, not the extra part: 1380 earned reads "x
  // 2760".
  if (DoubledMoneyText) DoubledMoneyText->SetText(crashpanels::Times(2.f * moneyReward));
  if (DoubledSPText) DoubledSPText->SetText(crashpanels::Times(2.f * spReward));
  GameData::Save(false);
}

void GameOverPanel::ShowRewards(float factor) {
  if (RewardMoneyText) RewardMoneyText->SetText(crashpanels::Times(factor * moneyReward));
  if (RewardSPText) RewardSPText->SetText(crashpanels::Times(factor * spReward));
}

void GameOverPanel::Hide() { gameObject()->SetActive(false); }

void GameOverPanel::DoubleReward() {
  // Nothing is paid here; RewardEarned runs only if the video grants its reward.
  crashpanels::ShowRewardedVideo(RewardCallback(this, &GameOverPanel::RewardEarned));
}

void GameOverPanel::RewardEarned() {
  // One doubling, and only of a reward already paid.
  if (RewardDoubled || !shown_) return;
  AnalyticsEventer::AddLog("ad_gameOver_doubleReward");
  Switch(DoubleRewardButton, false);
  // Adds the totals once more, because the first share was credited earlier. That makes twice the
  // reward overall, which is why the texts are redrawn with factor 2.
  GameData::SetMoney(GameData::Money() + moneyReward);
  GameData::SetTotalExp(GameData::TotalExp() + spReward);
  ShowRewards(2.f);
  RewardDoubled = true;
  Switch(DoubledRewardText, true);
  GameData::Save(false);
}

void GameOverPanel::MenuButton() {
  if (DerbyBotsContainer* derby = DerbyBotsContainer::Instance.get()) derby->gameObject()->SetActive(false);
  crashpanels::StopMusic();
  engine::Time::SetTimeScale(1.f);
  crashpanels::Load("Garage");
  // A player who watched the rewarded video is spared the interstitial.
  if (!RewardDoubled) crashpanels::GameplayInterstitialGate();
}

void GameOverPanel::RestartButton() {
  crashpanels::Load();
  if (!RewardDoubled) crashpanels::GameplayInterstitialGate();
}

void GameOverPanel::NextTrial() {
  SessionData* session = SessionData::Instance.get();
  // Without a session, next is set to the trial count, so the test below leads to the menu.
  const int next = session ? session->DerbyTrial2StartIndex + 1 : GameConstants::DerbyTrialsCount;
  // Both limits matter: the trial list may be shorter than the constant, and next is used to index
  // it.
  if (!session || next >= GameConstants::DerbyTrialsCount || next >= static_cast<int>(session->derbyTrialDatas.size())) {
    MenuButton();
    return;
  }
  session->IsStartDerbyTrial = true;
  // Stored before the load, so the next level's result panel finds the new trial index.
  session->DerbyTrial2StartIndex = next;
  crashpanels::Load(session->derbyTrialDatas[static_cast<size_t>(next)].DerbyMapName);
  if (!RewardDoubled) crashpanels::GameplayInterstitialGate();
}
