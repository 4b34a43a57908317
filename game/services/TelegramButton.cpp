/*
 * Opens a channel link on click and, while the reward is unpaid, starts a delayed payout. The
 * payout raises the button's own event and a process-wide one, then stores a preference that Awake
 * reads back in later runs. The button's texts follow rewardEarned, so UpdateButtonView runs after
 * each change of it.
 */
#include "game/services/TelegramButton.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/media/Device.h"
#include "game/services/AnalyticsEventer.h"

namespace {

bool Russian() { return engine::AppInfo::systemLanguage() == engine::SystemLanguage::Russian; }

// Either kind of text widget may be left unset; whichever is present is written.
void Write(const engine::Ref<engine::UILabel>& label, const engine::Ref<engine::Text>& text, const std::string& s) {
  if (label) label->SetText(s);
  if (text) text->SetText(s);
}

}  // namespace

engine::Event<int>& TelegramButton::GlobalGiveRewardEvent() {
  static engine::Event<int> e;
  return e;
}

void TelegramButton::Awake() {
  Instance = this;
  // Only the key's presence counts; the stored value is not read.
  rewardEarned = engine::PlayerPrefs::HasKey(tgRewardPrefName);
  UpdateButtonView();
}

void TelegramButton::UpdateButtonView() {
  const bool ru = Russian();
  if (rewardEarned) {
    Write(mainLabel, mainText, ru ? "Перейти на канал" : "Go to channel");
    Write(rewardLabel, rewardText, ru ? "Награда получена!" : "Reward received!");
  } else {
    Write(mainLabel, mainText, ru ? "Подпишись, чтобы получить награду" : "Subscribe to receive a reward");
    Write(rewardLabel, rewardText, "+" + std::to_string(rewardValue));
  }
}

void TelegramButton::OnClick() {
  // While a payout is waiting, clicks are dropped entirely, so a second wait cannot start and pay
  // twice.
  if (routineIsStarted) return;
  const bool ru = Russian();
  engine::AppInfo::OpenURL(ru ? ruURL : otherURL);
  AnalyticsEventer::AddLog(ru ? "TelegramReward_RU" : "TelegramReward_EN");
  if (!rewardEarned) StartCoroutine(RewardWait());
}

engine::Routine TelegramButton::RewardWait() {
  routineIsStarted = true;
  co_await engine::WaitForSeconds{static_cast<float>(rewardDelay)};
  // Marked paid only when someone paid it: with no receiver the next visit tries again.
  if (giveRewardEvent.Count() == 0 && GlobalGiveRewardEvent().Count() == 0) {
    engine::Debug::LogWarning("[TelegramButton] no receiver for the channel reward; it stays unpaid");
    // Both ways out of the routine clear this flag, otherwise OnClick would ignore every later
    // click.
    routineIsStarted = false;
    co_return;
  }
  // Both events are raised, so a receiver subscribed to both gets the value twice.
  giveRewardEvent(rewardValue);
  GlobalGiveRewardEvent()(rewardValue);
  rewardEarned = true;
  engine::PlayerPrefs::SetInt(tgRewardPrefName, 1);
  engine::PlayerPrefs::Save();
  UpdateButtonView();
  routineIsStarted = false;
}

void CustomReward::GiveCustomReward(int value) { engine::Debug::Log("GiveCustomReward value: " + std::to_string(value)); }
