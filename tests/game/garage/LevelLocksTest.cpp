// Items locked by player level: opening by itself at the level, early by money (charged once) or by a
// count of videos; the free-money video; and the numbered level buttons of a level list.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/crashgarage/career/LevelLocks.h"
#include "tests/game/garage/CareerFixture.h"

namespace {

using engine::GameObject;

// Adds a locked-item popup window to the career fixture. The prefab callback builds the popup and
// its three labels by hand, as the tests read the texts straight from them.
class Locks : public garage_test::Career {
 protected:
  void SetUp() override {
    Career::SetUp();
    popupWindow = std::make_shared<WindowConfig>("LockedItem");
    popupWindow->id = "LockedItem";
    auto shopConfig = shop;
    // The config owns the prefab and the prefab owns this callback, so a strong pointer captured
    // here would form a cycle that is never freed. The weak one is locked when the window is
    // built. The shop config is outside that cycle and can be captured strongly.
    std::weak_ptr<WindowConfig> self = popupWindow;
    popupWindow->window = std::make_shared<engine::Prefab>("LockedItemWindow", [self, shopConfig](GameObject& root) {
      root.AddComponent<engine::Canvas>();
      root.AddComponent<Window>();
      GameObject* panel = GameObject::Create("Panel", root.transform());
      auto* popup = panel->AddComponent<LockedItemPopup>();
      popup->lockedItemPopupConfig = self.lock();
      popup->shopPanelConfig = shopConfig;
      popup->PopupTitle = GameObject::Create("Title", panel->transform())->AddComponent<engine::Text>();
      popup->AdsProgressText = GameObject::Create("Progress", panel->transform())->AddComponent<engine::Text>();
      popup->MoneyPriceText = GameObject::Create("Price", panel->transform())->AddComponent<engine::Text>();
    });
  }
  // Makes a lock, fills its fields and runs a frame so that it can evaluate itself. Experience or
  // money that a lock should see must be set before this call. Each lock made here has the same
  // ItemName, so an unlock stored through one also holds for the next.
  LockedItem* Lock(int level = 3, float cost = 2000.f, int videos = 3) {
    GameObject* g = engine::CreateUiObject("Lock");
    auto* item = g->AddComponent<LockedItem>();
    item->ItemName = "derby_page";
    item->LevelRequired = level;
    item->MoneyCost = cost;
    item->AdsToUnlock = videos;
    item->lockedItemPopupConfig = popupWindow;
    GameObject* holder = engine::CreateUiObject("Holder", g->transform());
    item->LevelRequiredText = engine::CreateUiObject("Level", holder->transform())->AddComponent<engine::Text>();
    Frames(1);
    return item;
  }
  // Goes through the button handler as a player would, then gives the window one frame to build
  // before fetching the popup instance.
  LockedItemPopup* Open(LockedItem* item) {
    item->UnlockNowButton();
    Frames(1);
    return LockedItemPopup::Instance();
  }
  std::shared_ptr<WindowConfig> popupWindow;
};

// The first lock is made with no experience and stays; the second is made after the level is
// reached and hides itself. Nothing is recorded as unlocked, so the item's state keeps following
// the player's level.
TEST_F(Locks, ReachingTheLevelLiftsTheLockWithoutStoringIt) {
  LockedItem* below = Lock(3);
  EXPECT_TRUE(below->gameObject()->activeSelf());
  EXPECT_EQ(below->LevelRequiredText->text(), "3");
  GameData::SetTotalExp(6500.f);  // level 3
  LockedItem* reached = Lock(3);
  EXPECT_FALSE(reached->gameObject()->activeSelf());
  EXPECT_FALSE(GameData::IsItemUnlocked("derby_page"));
}

// With 2500 in hand and a price of 2000, 500 is left, both in the data and in the money display.
TEST_F(Locks, MoneyOpensTheItemOnceAndForAll) {
  GameData::SetMoney(2500.f);
  LockedItem* item = Lock();
  LockedItemPopup* popup = Open(item);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(IsOpen("LockedItem"));
  EXPECT_EQ(popup->PopupTitle->text(), "Reach level 3");
  EXPECT_EQ(popup->MoneyPriceText->text(), "2000");
  EXPECT_EQ(popup->AdsProgressText->text(), "0/3");
  // Taken before the purchase and compared after it, to prove that the change reached the stored
  // record and not just the values in memory.
  const std::string record = engine::PlayerPrefs::GetString("SavedValues");
  popup->UnlockWithMoney();
  EXPECT_FLOAT_EQ(GameData::Money(), 500.f);
  EXPECT_EQ(ShownMoney(), "500");
  EXPECT_TRUE(GameData::IsItemUnlocked("derby_page"));
  EXPECT_FALSE(item->gameObject()->activeSelf());
  EXPECT_NE(engine::PlayerPrefs::GetString("SavedValues"), record) << "saved";
  // The popup does not have to close in the same frame as the purchase, so it is given time.
  Frames(30);
  EXPECT_FALSE(IsOpen("LockedItem"));

  popup->lockedItem = item;  // a second press on a popup left over
  popup->UnlockWithMoney();
  EXPECT_FLOAT_EQ(GameData::Money(), 500.f) << "never charged again";
  // A new lock with an unreachable level still hides, because the stored unlock counts before the
  // level does.
  EXPECT_FALSE(Lock(50)->gameObject()->activeSelf()) << "open at any level";
}

// One short of the price of 2000: the popup gives way to the shop, and neither the balance nor the
// unlock record changes.
TEST_F(Locks, ShortOfMoneyTheShopReplacesThePopup) {
  GameData::SetMoney(1999.f);
  LockedItemPopup* popup = Open(Lock());
  popup->UnlockWithMoney();
  engine::Loop::RunFor(1.f);
  EXPECT_TRUE(IsOpen("Shop"));
  EXPECT_EQ(windows->CurrentOpenedWindowsCount(), 1) << "the popup closed";
  EXPECT_FLOAT_EQ(GameData::Money(), 1999.f);
  EXPECT_FALSE(GameData::IsItemUnlocked("derby_page"));
}

// The lock asks for three videos. The first two move the progress text and leave the item shut;
// the third opens it.
TEST_F(Locks, TheThirdVideoOpensTheItem) {
  test_support::StartAdverts();
  LockedItem* item = Lock();
  LockedItemPopup* popup = Open(item);
  for (const char* after : {"1/3", "2/3"}) {
    popup->WatchVideoToUnlock();
    test_support::PlayOutVideo();
    // The next video has to be loaded before it can be watched, so the loop waits for it, for ten
    // seconds at the longest.
    engine::Loop::RunUntil([] { return AdsManager::IsRewardedAvailable(); }, 10.f);
    EXPECT_EQ(popup->AdsProgressText->text(), after);
    EXPECT_FALSE(GameData::IsItemUnlocked("derby_page"));
  }
  popup->WatchVideoToUnlock();
  test_support::PlayOutVideo();
  EXPECT_TRUE(GameData::IsItemUnlocked("derby_page"));
  // The counter's key ends in the ItemName, so progress is kept separately for differently named
  // items.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ads_count_watched_to_unlock_derby_page"), 3);
  EXPECT_EQ(Logged("ad_videoForUnlockLevel"), 3);
  EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(Locks, OfflineAVideoUnlockShowsThePopupAndChangesNothing) {
  test_support::StartAdverts();
  // Cut after the adverts have started, so that the missing network is what stops the video.
  engine::Reachability::Set(engine::NetworkReachability::NotReachable);
  LockedItemPopup* popup = Open(Lock());
  popup->WatchVideoToUnlock();
  test_support::PlayOutVideo();
  EXPECT_TRUE(NoInternetPopup::Instance->popup->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ads_count_watched_to_unlock_derby_page"), 0);
  // Reachability is set through a static call and does not belong to the fixture, so it is put
  // back for whatever runs next.
  engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// Three calls but one payment: the first is refused by canLaunch, the second plays, the third
// comes while that video is still running. The balance of 1000 and the single event both confirm
// it.
TEST_F(Locks, FreeMoneyPaysOneVideoAndNothingWhileItMayNotLaunch) {
  test_support::StartAdverts();
  GameObject* g = engine::CreateUiObject("FreeMoney");
  g->AddComponent<engine::Image>();
  auto* free = g->AddComponent<FreeMoneyButton>();
  free->button = g->AddComponent<engine::Button>();
  free->rewardText = GameObject::Create("Reward")->AddComponent<engine::Text>();
  Frames(1);
  EXPECT_EQ(free->rewardText->text(), "1000");
  // With launching forbidden, playing out a video afterwards must pay nothing, so the balance
  // stays at 0.
  free->canLaunch = false;
  free->WatchAdAndGetFreeMoney();
  test_support::PlayOutVideo();
  EXPECT_FLOAT_EQ(GameData::Money(), 0.f);
  free->canLaunch = true;
  free->WatchAdAndGetFreeMoney();
  EXPECT_FALSE(free->button->interactable()) << "off while its video plays";
  free->WatchAdAndGetFreeMoney();  // a second tap while it plays
  test_support::PlayOutVideo();
  EXPECT_FLOAT_EQ(GameData::Money(), 1000.f);
  EXPECT_EQ(ShownMoney(), "1000");
  EXPECT_EQ(Logged("ad_freeMoney"), 1);
}

struct LevelCase {
  const char* scene;
  bool comingSoon, closed;
  bool open;
  const char* shown;  // the number, or the sprite of a shut level
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.scene; }

class LevelButtons : public garage_test::Career, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelButtons, ShowTheirNumberOrWhyTheyAreShut) {
  const LevelCase& c = GetParam();
  GameObject* g = engine::CreateUiObject("Level");
  // Kept inactive while it is filled, so that the component first wakes with its scene name, flags
  // and sprites in place.
  g->SetActive(false);
  g->AddComponent<engine::Image>();
  g->AddComponent<engine::Button>();
  auto* level = g->AddComponent<TestRangeItem>();
  level->LevelSceneName = c.scene;
  level->ComingSoon = c.comingSoon;
  level->Closed = c.closed;
  level->ComingSoonSprite = engine::Sprite::Create("ComingSoon");
  level->ClosedSprite = engine::Sprite::Create("Closed");
  level->Content = engine::CreateUiObject("Content", g->transform());
  level->LevelNumText = engine::CreateUiObject("Number", level->Content->transform())->AddComponent<engine::Text>();
  g->SetActive(true);
  Frames(1);
  // An open level has its button enabled and its number visible. A shut one loses both and shows
  // the reason as the sprite of its image.
  EXPECT_EQ(g->GetComponent<engine::Button>()->enabled(), c.open);
  EXPECT_EQ(level->Content->activeSelf(), c.open);
  if (c.open) EXPECT_EQ(level->LevelNumText->text(), c.shown);
  else EXPECT_EQ(level->image->sprite->name(), c.shown);
}

// Single digits are padded, so "5" shows as "05" while "12" stays as it is. Level 3 has both flags
// set and shows that ComingSoon wins over Closed. The scene is used in the test name, so no two
// rows may share one.
INSTANTIATE_TEST_SUITE_P(Career, LevelButtons,
                         ::testing::Values(LevelCase{"5", false, false, true, "05"},
                                           LevelCase{"12", false, false, true, "12"},
                                           LevelCase{"1", false, true, true, "01"},  // level 1 is never closed
                                           LevelCase{"3", true, true, false, "ComingSoon"},
                                           LevelCase{"4", false, true, false, "Closed"}),
                         [](const auto& row) { return "Scene" + std::string(row.param.scene); });

// Choosing a level moves the frame to it, reports the load once and changes the scene after a
// wait.
TEST_F(Locks, ALevelButtonMarksItsLevelAndLoadsItAfterItsAnimation) {
  auto make = [](const char* scene) {
    GameObject* g = engine::CreateUiObject(scene);
    auto* level = g->AddComponent<TestRangeItem>();
    level->LevelSceneName = scene;
    level->LastLoadedLevelFrame = engine::CreateUiObject("Frame", g->transform());
    return level;
  };
  TestRangeItem* wall = make("WallCrashTest");
  TestRangeItem* other = make("RampJump1");
  Frames(1);
  // Shown by hand to stand for the earlier choice; choosing the wall level must clear the frame on
  // a different button.
  other->LastLoadedLevelFrame->SetActive(true);  // the level chosen before
  wall->LoadLevel();
  wall->LoadLevel();  // tapped twice during the wait: one load
  EXPECT_TRUE(wall->LastLoadedLevelFrame->activeSelf());
  EXPECT_FALSE(other->LastLoadedLevelFrame->activeSelf());
  const auto sent = engine::EngineAnalytics::Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "WallCrashTest level loading"), 1);
  engine::Time::SetTimeScale(0.f);  // the wait is real time
  engine::Loop::RunFor(1.f);
  // Still in the old scene at this point, which proves that the load waits and is not made on the
  // tap itself. Settle() then lets it finish.
  EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "WallCrashTest");
  Settle();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "WallCrashTest");
}

}  // namespace
