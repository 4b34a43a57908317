/*
 * Checks the daily reward calendar, the rate popup and cross promotion through their static
 * classes, with progress in PlayerPrefs and time from a replaceable LocalClock. SetUp resets those
 * classes, fixes the time at noon and registers a popup prefab whose component writes the calls it
 * receives into g_calls. Tests then advance the clock, collect or show, and read that list or the
 * static state. Scene loads and object removal take frames, so tests step Frames before checking
 * their effect.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Resources.h"
#include "engine/services/CrossPromotion.h"
#include "engine/services/DailyRewardCalendar.h"
#include "engine/services/LocalClock.h"
#include "engine/services/RateGame.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> g_calls;

// Stands in for the real popup view. It writes the day it is given and "open" when the reward can
// be collected or "wait" when it cannot, so a test can compare the calls and their order as plain
// text.
class PopupRecorder : public Component, public DailyRewardPopupView {
 public:
  void Initialize(int day, bool expired) override { g_calls.push_back("init " + std::to_string(day) + (expired ? " open" : " wait")); }
  void Refresh(int day, bool expired) override { g_calls.push_back("refresh " + std::to_string(day) + (expired ? " open" : " wait")); }
};

// Seconds of a local time, so the tests hold in any time zone.
int64_t LocalTime(int year, int month, int day, int hour) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  // -1 lets mktime decide whether daylight saving applies on that date; a fixed 0 or 1 could shift
  // the hour in some time zones.
  t.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&t));
}

class DailyPackagesTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
    DailyRewardCalendar::ResetForTests();
    RateGame::ResetForTests();
    CrossPromotion::ResetForTests();
    LocalClock::ResetForTests();
    // Noon leaves twelve hours on either side, so a test can stay on the same date or cross
    // midnight with small advances.
    LocalClock::Set([] { return LocalTime(2026, 3, 10, 12); });
    Resources::RegisterPrefab("DailyReward/Popup", [](GameObject& root) { root.AddComponent<PopupRecorder>(); });
  }
  void TearDown() override {
    LocalClock::ResetForTests();
    DailyRewardCalendar::ResetForTests();
    EngineTest::TearDown();
  }
  static constexpr int64_t kHour = 3600;
};

TEST_F(DailyPackagesTest, OneDayIsCollectedPerLocalDate) {
  EXPECT_TRUE(DailyRewardCalendar::IsTimeExpired());
  EXPECT_EQ(DailyRewardCalendar::SecondsUntilNext(), 0);
  ASSERT_TRUE(DailyRewardCalendar::CollectDay());
  EXPECT_EQ(DailyRewardCalendar::CurrentDay(), 1);
  EXPECT_FALSE(DailyRewardCalendar::IsTimeExpired());
  EXPECT_FALSE(DailyRewardCalendar::CollectDay()) << "twice on one date";
  EXPECT_EQ(DailyRewardCalendar::CurrentDay(), 1);
  EXPECT_EQ(DailyRewardCalendar::SecondsUntilNext(), 12 * kHour);  // collected at noon: until midnight

  LocalClock::Advance(11 * kHour);  // 23:00, still the same date
  EXPECT_FALSE(DailyRewardCalendar::IsTimeExpired());
  LocalClock::Advance(2 * kHour);  // 01:00 the next day: not a full day later, but a new date
  EXPECT_TRUE(DailyRewardCalendar::IsTimeExpired());
  ASSERT_TRUE(DailyRewardCalendar::CollectDay());
  EXPECT_EQ(DailyRewardCalendar::CurrentDay(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt(DailyRewardCalendar::kDayKey), 2);
}

// Three collections on three dates bring a three-day cycle to its end. On the following date the
// day either stays at 3 or reads 0 before anything is collected, and a fourth collection then
// leaves it at 3 or makes it 1.
TEST_F(DailyPackagesTest, TheEndOfTheCycleStaysOrStartsAgainBySetting) {
  struct Case {
    bool restart;
    int dayAfterNextDate;
  } cases[] = {{false, 3}, {true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.restart ? "restart" : "stay");
    // The previous case moved the clock on by 72 hours and stored its progress, so both are put
    // back before the next case.
    LocalClock::ResetForTests();
    LocalClock::Set([] { return LocalTime(2026, 3, 10, 12); });
    PlayerPrefs::DeleteAll();
    DailyRewardCalendar::Settings settings;
    settings.days = 3;
    settings.restartAtEnd = c.restart;
    DailyRewardCalendar::SetSettings(settings);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(DailyRewardCalendar::CollectDay());
      LocalClock::Advance(24 * kHour);
    }
    EXPECT_EQ(DailyRewardCalendar::CurrentDay(), c.dayAfterNextDate);
    DailyRewardCalendar::CollectDay();
    EXPECT_EQ(DailyRewardCalendar::CurrentDay(), c.restart ? 1 : 3);
  }
}

TEST_F(DailyPackagesTest, ShowDrivesThePopupAndCollectionRefreshesIt) {
  DailyRewardCalendar::Show();
  ASSERT_TRUE(DailyRewardCalendar::PopupOpen());
  GameObject* container = GameObject::Find("DailyRewardCalendar");
  ASSERT_NE(container, nullptr);
  DailyRewardCalendar::CollectDay();
  // Show reports day 0 as collectable; collecting moves the day to 1, and the open popup hears at
  // once that it must wait for the next date.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"init 0 open", "refresh 1 wait"}));

  Destroy(container);  // the popup's close
  Frames(1);
  EXPECT_FALSE(DailyRewardCalendar::PopupOpen());
  LocalClock::Advance(24 * kHour);
  DailyRewardCalendar::CollectDay();  // no popup: nothing to refresh
  DailyRewardCalendar::Show();
  // The second collection happened without a popup but still counted, so the new popup starts at
  // day 2 and has to wait.
  EXPECT_EQ(g_calls.back(), "init 2 wait");
  EXPECT_EQ(DailyRewardCalendar::TimesShown(), 2);
}

TEST_F(DailyPackagesTest, ThePopupShowsOverItsHostScenesAndWaitsHiddenElsewhere) {
  SceneManager::Register("Boot", [](Scene&) {});
  SceneManager::Register("Host", [](Scene&) {});
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  Frames(1);
  DailyRewardCalendar::Settings settings;
  settings.hostScenes = {"Host"};
  DailyRewardCalendar::SetSettings(settings);
  DailyRewardCalendar::Show();
  ASSERT_TRUE(DailyRewardCalendar::PopupOpen());
  GameObject* container = GameObject::Find("DailyRewardCalendar");
  // Find does not return the hidden container although PopupOpen is true, so a null result here
  // does not mean that the popup was closed.
  EXPECT_EQ(container, nullptr) << "hidden outside its host scenes";
  EXPECT_EQ(g_calls, std::vector<std::string>{"init 0 open"}) << "initialised all the same";
  ASSERT_TRUE(SceneManager::LoadScene("Host"));
  Frames(2);
  EXPECT_NE(GameObject::Find("DailyRewardCalendar"), nullptr) << "shown once the host scene is loaded";
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  Frames(2);
  EXPECT_EQ(GameObject::Find("DailyRewardCalendar"), nullptr);
  EXPECT_TRUE(DailyRewardCalendar::PopupOpen());
}

TEST_F(DailyPackagesTest, DamagedStoredValuesAreLoggedAndLoseNoDays) {
  // Day 40 is read as 14, the last day, rather than 0, and an unreadable date counts as expired,
  // so the player can still collect.
  PlayerPrefs::SetInt(DailyRewardCalendar::kDayKey, 40);
  PlayerPrefs::SetString(DailyRewardCalendar::kDateKey, "tomorrow");
  EXPECT_EQ(DailyRewardCalendar::CurrentDay(), 14);
  EXPECT_TRUE(DailyRewardCalendar::IsTimeExpired());
  EXPECT_TRUE(log.Contains("[DailyRewardCalendar] stored day 40"));
  EXPECT_TRUE(log.Contains("[DailyRewardCalendar] stored date 'tomorrow'"));
}

TEST_F(DailyPackagesTest, AMissingPopupPrefabIsLogged) {
  DailyRewardCalendar::Settings settings;
  settings.popupPrefab = "Nowhere";
  DailyRewardCalendar::SetSettings(settings);
  DailyRewardCalendar::Show();
  EXPECT_FALSE(DailyRewardCalendar::PopupOpen());
  EXPECT_TRUE(log.Contains("[DailyRewardCalendar] Show(): no popup prefab at 'Nowhere'"));
}

TEST_F(DailyPackagesTest, TheRatePopupComesFromTheThirdRunOncePerRunUntilAccepted) {
  int opened = 0;
  Resources::RegisterPrefab("RateGame/Popup", [](GameObject& root) { root.AddComponent<RateYesNoPopup>(); });
  // Imitates a restart: the reset clears what belongs to one run, while the count of runs and an
  // accepted answer carry over. The page opener is set again after each reset.
  auto newRun = [&opened] {
    RateGame::ResetForTests();
    RateGame::SetOpenStorePage([&opened] { ++opened; });
  };
  for (int run = 1; run <= 2; ++run) {
    newRun();
    // Two runs with two asks each make four asks, yet the popup is still refused; the threshold
    // counts runs.
    EXPECT_FALSE(RateGame::CanShowRatePopup()) << "run " << run;
    EXPECT_FALSE(RateGame::CanShowRatePopup()) << "a second ask in a run is not another run";
  }
  newRun();
  ASSERT_TRUE(RateGame::CanShowRatePopup());
  RateGame::ShowRatePopup();
  EXPECT_FALSE(RateGame::CanShowRatePopup()) << "once per run";
  GameObject* popup = GameObject::Find("Popup(Clone)");
  ASSERT_NE(popup, nullptr);
  popup->GetComponent<RateYesNoPopup>()->Decline();
  newRun();
  ASSERT_TRUE(RateGame::CanShowRatePopup()) << "a declined popup comes again in a later run";
  RateGame::ShowRatePopup();
  // Both popups have the name "Popup(Clone)". This frame lets the declined one go first, so that
  // Find returns the new one.
  Frames(1);
  GameObject::Find("Popup(Clone)")->GetComponent<RateYesNoPopup>()->Accept();
  EXPECT_EQ(opened, 1);
  newRun();
  EXPECT_FALSE(RateGame::CanShowRatePopup()) << "accepted for good";
}

TEST_F(DailyPackagesTest, CrossPromotionOpensOnlyItsOwnPlainAppIds) {
  std::vector<std::string> opened;
  CrossPromotion::SetOpenAppPage([&opened](const std::string& id) { opened.push_back(id); });
  CrossPromotion::Show();
  EXPECT_TRUE(log.Contains("[CrossPromotion] Show(): no apps"));
  Resources::RegisterRecord<CrossPromoSettingsData>("CrossPromoSettingsData", [] {
    auto s = std::make_shared<CrossPromoSettingsData>();
    // The second app is listed but its id has path and query characters. Together with the plain
    // but unlisted "com.other.app" below, it shows that an id must be both listed and well formed
    // to open.
    s->apps = {{"Derby", "com.studio.derby", "Car"}, {"Bad", "com.x/../y?z=1", "Car"}};
    return s;
  });
  for (const char* id : {"com.studio.derby", "com.x/../y?z=1", "com.other.app", ""}) CrossPromotion::OpenApp(id);
  EXPECT_EQ(opened, std::vector<std::string>{"com.studio.derby"});
  EXPECT_EQ(CrossPromotion::Opened(), opened);
}

}  // namespace
}  // namespace engine
