/*
 * Shows a row of daily rewards and pays out the day that is due. The popup sets up its items once
 * and then checks on a timer whether the wait is over, which lights the collect button of the next
 * day. A tap has to be accepted by DailyRewardCalendar before anything is paid. Money days then
 * offer a video that pays the same sum once more.
 */
#include "game/garage/crashgarage/DailyReward.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "game/garage/TopBar.h"
#include "game/garage/crashgarage/GarageVideo.h"
#include "game/garage/crashgarage/StripView.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AnalyticsEventer.h"

namespace {
void Switch(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void DailyRewardItem::Initialize(int currentDay, bool timeExpired) {
  // Everything is switched off here because Refresh only ever switches things on; an item needs
  // this once before its first Refresh.
  Switch(CollectedCheckmark, false);
  Switch(CollectedFrame, false);
  Switch(CollectButton, false);
  Switch(CollectX2Button, false);
  if (DayNumText) DayNumText->SetText(engine::Localization::Format("day", {std::to_string(DayNum)}));
  if (CanBeCollectedX2 && MoneyRewardValueText) {
    MoneyRewardValueText->SetText(engine::text::FormatNumber(MoneyRewardValue, "0"));
  }
  Refresh(currentDay, timeExpired);
}

void DailyRewardItem::Refresh(int currentDay, bool timeExpired) {
  // With currentDay 3, days 1 to 3 show as collected, day 4 gets its button once the wait is over,
  // and day 5 onwards stays as it is.
  if (DayNum <= currentDay) {
    ShowCollected();
  } else if (DayNum == currentDay + 1 && timeExpired) {
    Switch(CollectButton, true);
  }
}

void DailyRewardItem::ShowCollected() {
  Switch(CollectedCheckmark, true);
  Switch(CollectedFrame, true);
  if (BackgroundImage) BackgroundImage->sprite = BackgroundCollectedSprite;
}

void DailyRewardItem::CollectReward() {
  // Hidden before the outcome is known, so a quick second tap has no button to hit. After a
  // refusal, a later Refresh with the wait over can bring it back.
  Switch(CollectButton, false);
  // The package refuses a day while its wait runs (a second tap, a stale popup): nothing is paid then.
  if (DayNum != engine::DailyRewardCalendar::CurrentDay() + 1 || !engine::DailyRewardCalendar::CollectDay()) {
    engine::Debug::LogWarning("[DailyRewardItem] day " + std::to_string(DayNum) + " is not the one to collect now");
    return;
  }
  GameData::SetDalyRewardDayCollected(DayNum);
  ShowCollected();
  // Days that cannot be doubled pay a car instead of money and end here, with no video offer.
  if (!CanBeCollectedX2) {
    GameData::UnlockCar(CarRewardValue);
    GameData::Save(true);
    return;
  }
  // The basic sum is paid and saved at once, so a player who skips the video loses only the bonus.
  GameData::SetMoney(GameData::Money() + MoneyRewardValue);
  GameData::Save(false);
  doublePending_ = true;
  Switch(CollectX2Button, true);
  TopBar::UpdateTopBar();
  AnalyticsEventer::AddLog("day_gift_" + std::to_string(DayNum));
}

void DailyRewardItem::CollectX2() {
  if (!doublePending_) return;
  engine::Button* button = CollectX2Button ? CollectX2Button->GetComponent<engine::Button>() : nullptr;
  engine::Ref<DailyRewardItem> self = this;
  crashgarage::RequestRewardedVideo(this, button, [self] {
    // Tested again because two requests may be under way: the first callback clears the flag and
    // the second pays nothing.
    if (!self || !self->doublePending_) return;
    self->doublePending_ = false;
    AnalyticsEventer::AddLog("ad_dailyReward_x2");
    GameData::SetMoney(GameData::Money() + self->MoneyRewardValue);
    GameData::Save(false);
    TopBar::UpdateTopBar();
    Switch(self->CollectX2Button, false);
  });
}

void DailyRewardPopup::Initialize(int day, bool timeExpired) {
  for (auto& item : allDays) {
    if (item) item->Initialize(day, timeExpired);
  }
  // Set before RefreshCheck, which passes this field on to the items.
  currentDay = day;
  RefreshCheck();
  // Scrolls to the share of days done: day 3 of 7 gives about 0.43. The test for an empty list
  // prevents a division by zero.
  if (rewardsScroll && !allDays.empty()) {
    rewardsScroll->SetHorizontalNormalizedPosition(static_cast<float>(day) / static_cast<float>(allDays.size()));
  }
  initialized = true;
}

void DailyRewardPopup::Refresh(int day, bool timeExpired) {
  currentDay = day;
  for (auto& item : allDays) {
    if (item) item->Refresh(day, timeExpired);
  }
}

void DailyRewardPopup::RefreshCheck() {
  if (engine::DailyRewardCalendar::IsTimeExpired()) Refresh(currentDay, true);
}

void DailyRewardPopup::Update() {
  if (!initialized) return;
  currentTime += engine::Time::deltaTime();
  // The calendar is asked once per refreshTime, not on each frame.
  if (currentTime <= refreshTime) return;
  currentTime = 0;
  RefreshCheck();
}

void DailyRewardPopup::LateUpdate() {
  if (!rewardsScroll) return;
  for (auto& item : allDays) {
    if (item) crashgarage::ShowWhileInsideView(*rewardsScroll, *item->gameObject());
  }
}

void DailyRewardPopup::ClosePopup() {
  // A parent, when there is one, is destroyed along with the popup, so no empty wrapper stays
  // behind.
  engine::Transform* parent = transform()->parent();
  engine::Destroy(parent ? parent->gameObject() : gameObject());
}
