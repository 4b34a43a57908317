/*
 * Lifts menu locks by level, money or rewarded videos, pays out free money and starts levels. A
 * LockedItem hides itself at start if it is already open; otherwise its button hands it to the
 * shared LockedItemPopup, which keeps it as the target of both ways to pay. Either way ends in
 * LockedItem::UnlockItem. Video rewards arrive later through a callback, so they check the state
 * again before acting. The level buttons are separate: a tap marks the button, waits briefly and
 * then loads the scene.
 */
#include "game/garage/crashgarage/career/LevelLocks.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/locale/Localization.h"
#include "engine/media/SoundManager.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"
#include "game/garage/TopBar.h"
#include "game/garage/crashgarage/GarageVideo.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AnalyticsEventer.h"

using UserInterfaceManager::Extentions::UserInerfaceManagerExtentions;

namespace {

void CloseLastWindow() {
  if (auto* manager = UserInterfaceManager::Management::UserInterfaceManager::Instance()) manager->CloseLastWindow();
}

// Two videos watched out of five reads "2/5".
std::string Progress(const LockedItem& item) {
  return std::to_string(item.AdsWatched()) + "/" + std::to_string(item.AdsToUnlock);
}

}  // namespace

// Locked item -----------------------------------------------------------------------------------------

int LockedItem::AdsWatched() const {
  return engine::PlayerPrefs::GetInt(GameConstants::Key(GameConstants::AdsWatchedToUnlock, ItemName), 0);
}

void LockedItem::SetAdsWatched(int count) {
  engine::PlayerPrefs::SetInt(GameConstants::Key(GameConstants::AdsWatchedToUnlock, ItemName), count);
}

// Tells only of the stored unlock. An item that opened through its level alone need not have one.
bool LockedItem::IsUnlocked() const { return GameData::IsItemUnlocked(ItemName); }

void LockedItem::Start() {
  // Reaching the level lifts the lock without storing anything.
  if (IsUnlocked() || GameData::Level() >= LevelRequired) {
    // The component sits on the overlay itself, so switching off its object is what uncovers the
    // menu item.
    gameObject()->SetActive(false);
    return;
  }
  if (LevelRequiredText) {
    LevelRequiredText->SetText(std::to_string(LevelRequired));
    if (engine::Transform* parent = LevelRequiredText->transform()->parent()) {
      // The new number can change the size of the text, so the parent is laid out again at once
      // rather than keeping a layout made for the old text.
      if (auto* rect = dynamic_cast<engine::RectTransform*>(parent)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
  }
}

void LockedItem::UnlockNowButton() {
  // The window is opened before the popup is looked up, so that the popup can come into being with
  // it. If there is still none, the failure is only logged.
  UserInerfaceManagerExtentions::OpenWindow(lockedItemPopupConfig, false);
  if (LockedItemPopup* popup = LockedItemPopup::Instance()) popup->Show(this);
  else engine::Debug::LogError("[LockedItem] no unlock popup for " + ItemName);
}

void LockedItem::UnlockItem() {
  GameData::UnlockItem(ItemName);
  gameObject()->SetActive(false);
}

// Unlock popup ----------------------------------------------------------------------------------------

void LockedItemPopup::Show(LockedItem* item) {
  UserInerfaceManagerExtentions::OpenWindow(lockedItemPopupConfig, false);
  // A null item still replaces the old target. The texts then stay as they were, but both ways to
  // pay return early, so no earlier item can be bought by mistake.
  lockedItem = item;
  if (!item) return;
  if (PopupTitle) PopupTitle->SetText(engine::Localization::Format("reachlevel", {std::to_string(item->LevelRequired)}));
  ShowProgress();
  if (MoneyPriceText) MoneyPriceText->SetText(engine::text::FormatNumber(item->MoneyCost, "0"));
}

void LockedItemPopup::ShowProgress() {
  if (AdsProgressText && lockedItem) AdsProgressText->SetText(Progress(*lockedItem));
}

void LockedItemPopup::UnlockWithMoney() {
  LockedItem* item = lockedItem.get();
  if (!item) return;
  // Checked before any money moves, so a second press after an unlock closes the window without
  // charging again.
  if (item->IsUnlocked()) {
    engine::Debug::LogWarning("[LockedItemPopup] " + item->ItemName + " is open already: nothing is charged");
    CloseLastWindow();
    return;
  }
  // Having exactly the cost is enough: 500 buys an item of 500 and leaves 0.
  if (GameData::Money() >= item->MoneyCost) {
    GameData::SetMoney(GameData::Money() - item->MoneyCost);
    engine::SoundManager::PlaySound("CarBuy");
    item->UnlockItem();
    TopBar::UpdateTopBar();
    // Saved after both the charge and the unlock, so one save covers the two together.
    GameData::Save(false);
    CloseLastWindow();
  } else {
    // The item stays selected, so the player can press again after visiting the shop.
    UserInerfaceManagerExtentions::OpenWindow(shopPanelConfig, true);
  }
}

void LockedItemPopup::WatchVideoToUnlock() {
  // References to the item and the popup are held for the callback, which tests both before use
  // because either may be gone when the video ends.
  engine::Ref<LockedItem> item = lockedItem;
  if (!item || item->IsUnlocked()) return;
  engine::Ref<LockedItemPopup> self = this;
  // The video counts for the item it was offered for, even if the popup shows another by then.
  crashgarage::RequestRewardedVideo(this, videoButton.get(), [self, item] {
    // The item may have been bought with money while the video ran; the view is then neither
    // logged nor counted.
    if (!item || item->IsUnlocked()) return;
    AnalyticsEventer::AddLog("ad_videoForUnlockLevel");
    item->SetAdsWatched(item->AdsWatched() + 1);
    // The new count is already stored here. With AdsToUnlock 3 and two earlier views, this one
    // makes 3 and unlocks.
    if (item->AdsWatched() >= item->AdsToUnlock) {
      engine::SoundManager::PlaySound("CarBuy");
      item->UnlockItem();
      CloseLastWindow();
    } else if (self && self->lockedItem.get() == item.get()) {
      self->ShowProgress();
    }
  });
}

void LockedItemPopup::CloseWindow() { CloseLastWindow(); }

// Free money ------------------------------------------------------------------------------------------

void FreeMoneyButton::Start() {
  if (rewardText) rewardText->SetText(engine::text::FormatNumber(GameConstants::FreeMoneyButtonReward, "0"));
}

void FreeMoneyButton::WatchAdAndGetFreeMoney() {
  if (!canLaunch) return;
  // The callback captures nothing, so the reward does not depend on this button still existing
  // when the video ends.
  crashgarage::RequestRewardedVideo(this, button.get(), [] {
    AnalyticsEventer::AddLog("ad_freeMoney");
    GameData::SetMoney(GameData::Money() + GameConstants::FreeMoneyButtonReward);
    GameData::Save(false);
    TopBar::UpdateTopBar();
  });
}

// Level button ----------------------------------------------------------------------------------------

void TestRangeItem::Awake() {
  image = GetComponent<engine::Image>();
  if (image) image->SetEnabled(true);
}

void TestRangeItem::Start() {
  // The level named "1" is opened whatever Closed was set to, so there is a level to begin with.
  // ComingSoon still blocks it.
  if (LevelSceneName == "1") Closed = false;
  if (ComingSoon || Closed) {
    if (auto* b = GetComponent<engine::Button>()) b->SetEnabled(false);
    if (Content) Content->SetActive(false);
    // When both flags are set, the coming-soon picture wins.
    if (image) image->sprite = ComingSoon ? ComingSoonSprite : ClosedSprite;
    return;
  }
  if (LevelNumText) {
    // Only a single digit gets a leading zero: "7" shows as "07", while "12" and names that are
    // not numbers show unchanged.
    const bool digit = LevelSceneName.size() == 1 && LevelSceneName[0] >= '0' && LevelSceneName[0] <= '9';
    LevelNumText->SetText(digit ? "0" + LevelSceneName : LevelSceneName);
  }
}

void TestRangeItem::LoadLevel() {
  if (loading_) return;  // one load per tap, however often it is tapped during the wait
  loading_ = true;
  StartCoroutine(LoadAfterSelect());
}

void TestRangeItem::ResetSelectedLevelFrame() {
  // Passing true includes inactive buttons, so a frame left on in a hidden list is cleared too.
  for (TestRangeItem* item : engine::FindObjectsOfType<TestRangeItem>(true)) item->TurnOffSelectedLevelFrame();
}

void TestRangeItem::TurnOffSelectedLevelFrame() {
  if (LastLoadedLevelFrame) LastLoadedLevelFrame->SetActive(false);
}

engine::Routine TestRangeItem::LoadAfterSelect() {
  engine::EngineAnalytics::CustomEvent(LevelSceneName + " level loading");
  if (logoAnimator) logoAnimator->Play("Select");
  engine::SoundManager::PlaySound("levelselect");
  // All frames go off before this one goes on; the other way round would switch off the new mark
  // as well.
  ResetSelectedLevelFrame();
  if (LastLoadedLevelFrame) LastLoadedLevelFrame->SetActive(true);
  // Leaves time for the select animation and sound before the scene changes. The wait runs on real
  // time, so a paused or slowed game clock does not hold it up.
  co_await engine::WaitForSecondsRealtime{1.2f};
  if (SceneLoader* loader = SceneLoader::EnsureExists()) loader->LoadLevelByName(LevelSceneName);
}
