// The crash-test garage played from its scripts: cars opened and refused, test drive and videos,
// upgrades step by step and by video, rims and sliders bought, the career's lock opened and a derby
// and a crash-arena trial won from it; what they leave in the profile and store.
#include <gtest/gtest.h>

#include "tests/scenes/ScenePlayTest.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/DailyRewardCalendar.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/services/LocalClock.h"
#include "engine/services/LocalNotifications.h"
#include "game/garage/TopBar.h"
#include "game/garage/crashgarage/career/TrialItems.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AdsManager.h"
#include "game/vehicle/carstats/CarStats.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

int Logged(const std::string& name) {
  auto names = engine::AnalyticsSdk::LoggedNames();
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

void CarsOpenedAndRefused() {
  EXPECT_FLOAT_EQ(GameData::Money(), 1000.f) << "only the car at the player's level was paid for";
  EXPECT_TRUE(GameData::IsCarOpened("L4x4"));
  EXPECT_FALSE(GameData::IsCarOpened("U4x4")) << "level 3 is above the player's";
  EXPECT_TRUE(GameData::IsCarOpened("Golf"));
  EXPECT_EQ(GameData::PlayerCar(), "Golf") << "the car the videos opened is the player's";
  EXPECT_EQ(GameData::TestDriveCar(), "Golf");
  EXPECT_FALSE(GameData::IsTestDrive()) << "ended by its button";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Golf_test_drive_was_taken"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ads_count_watched_to_unlock_Golf"), 3);
  EXPECT_EQ(Logged("ad_testCar"), 1);
  EXPECT_EQ(Logged("ad_unlockCar"), 3);
  // The garage's start planned the daily-reward notice and the come-back reminder, once each.
  std::map<int, std::string> planned;
  for (const auto& p : engine::LocalNotifications::Pending()) planned.emplace(p.notification.id, p.notification.body);
  EXPECT_EQ(engine::LocalNotifications::Pending().size(), 2u);
  EXPECT_EQ(planned[100003], "Time to collect your reward");
  EXPECT_EQ(planned[100002], "Hot races are waiting for the hero!");
}

void EngineUpgraded() {
  EXPECT_EQ(Logged("ad_freeMoney"), 3) << "the money came from three free-money videos";
  EXPECT_FLOAT_EQ(GameData::Money(), 500.f) << "250 + 500 + 750 + 1000 paid, the fifth level by video";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("car_KNIGHT_upgrade_engine_level_installed"), 5);
  EXPECT_EQ(Logged("ad_upgrade"), 1);
  EXPECT_EQ(Logged("car_up_KNIGHT"), 5);
  // The crash arena's car is the player's, with the stats bought for it.
  CarStats* car = nullptr;
  for (CarStats* s : engine::FindObjectsOfType<CarStats>()) {
    if (s->CompareTag("Player")) car = s;
  }
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->CarName(), "KNIGHT");
  EXPECT_EQ(car->EngineUpgradeLevel, 5);
  EXPECT_FLOAT_EQ(car->EngineValue, 170.f - 170.f * 0.04f * 5.f);
  ASSERT_TRUE(car->carControllerV3);
  EXPECT_FLOAT_EQ(car->carControllerV3->maxspeed, car->EngineValue * 1.2f);
}

void RimsBought() {
  EXPECT_FLOAT_EQ(GameData::Money(), 1500.f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("RIMS_0_CAR_KNIGHT"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("RIMS_2_CAR_KNIGHT"), 1) << "the car's own rims count as bought";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("KNIGHT_Rims"), 0);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("KNIGHT_Camber"), 5.f);
  EXPECT_NEAR(engine::PlayerPrefs::GetFloat("KNIGHT_SuspensionsDistance"), 0.2f, 1e-4f);
}

void DailyRewardCollectedAndDoubled() {
  EXPECT_FLOAT_EQ(GameData::Money(), 1350.f) << "day 1 paid 100 twice (its video once), day 2 paid 150";
  EXPECT_EQ(GameData::DalyRewardDayCollected(), 2);
  EXPECT_EQ(engine::DailyRewardCalendar::CurrentDay(), 2);
  EXPECT_FALSE(engine::DailyRewardCalendar::IsTimeExpired()) << "day 3 waits for the next date";
  EXPECT_FALSE(engine::DailyRewardCalendar::PopupOpen()) << "closed by its button";
  EXPECT_EQ(Logged("day_gift_1"), 1);
  EXPECT_EQ(Logged("day_gift_2"), 1);
  EXPECT_EQ(Logged("ad_dailyReward_x2"), 1);
}

void CareerTrialsWon() {
  EXPECT_TRUE(GameData::IsItemUnlocked("career_derby_trials")) << "opened early with the free money";
  EXPECT_EQ(Logged("ad_freeMoney"), 2);
  EXPECT_EQ(Logged("task_career_2_1"), 1) << "the derby trial started from the career";
  EXPECT_EQ(Logged("task_career_1_1"), 1);
  EXPECT_EQ(GameData::GetDerbyTrialStarsCount(0), 3) << "the derby trial was won";
  EXPECT_EQ(GameData::GetTrialStarsCount(1), 3);
  // The 2000 of the videos went on the lock. The derby paid twice 200 for its wreck and its seconds,
  // and twice the trial's 250 for the first win; the crash-arena trial twice its three-star reward.
  const float derbySeconds = (GameData::Money() - 2200.f - 2.f * (200.f + 250.f)) / 2.f;
  EXPECT_GT(derbySeconds, 10.f) << GameData::Money();
  EXPECT_LT(derbySeconds, 60.f) << GameData::Money();
  // Each series' first trial draws its three stars, the second is open and the third waits (the
  // series shown last is the derby's; the other page keeps its buttons, switched off).
  SerieTrialsPage* derby = engine::FindObjectOfType<DerbySerieTrialsPage>(true);
  SerieTrialsPage* arena = engine::FindObjectOfType<CrashArenaSerieTrialsPage>(true);
  for (SerieTrialsPage* page : {derby, arena}) {
    ASSERT_NE(page, nullptr);
    SCOPED_TRACE(page->TypeName());
    ASSERT_GE(page->TrialsItems.size(), 3u);
    AbstractTrialItem* items[3] = {};
    for (int i = 0; i < 3; ++i) {
      items[i] = page->TrialsItems[static_cast<size_t>(i)]->GetComponent<AbstractTrialItem>();
      ASSERT_NE(items[i], nullptr);
    }
    for (auto* star : {items[0]->Star1.get(), items[0]->Star2.get(), items[0]->Star3.get()}) {
      EXPECT_EQ(star->sprite, items[0]->StarOn);
    }
    EXPECT_FALSE(items[1]->LockItem->activeSelf()) << "the first trial's stars open the second";
    EXPECT_TRUE(items[2]->LockItem->activeSelf());
  }
}

struct Play {
  const char* script;
  float money;
  float experience;
  std::function<void()> check;
};
void PrintTo(const Play& p, std::ostream* os) { *os << p.script; }

const Play kPlays[] = {
    {"Garage", 5000.f, 2001.f, CarsOpenedAndRefused},  // level 2
    {"GarageUpgrades", 0.f, 0.f, EngineUpgraded},
    {"GarageWheels", 0.f, 0.f, RimsBought},
    {"GarageCareer", 0.f, 0.f, CareerTrialsWon},
    {"GarageDailyReward", 1000.f, 0.f, DailyRewardCollectedAndDoubled},
};

class GaragePlays : public scenes::test::ScenePlayTest, public ::testing::WithParamInterface<Play> {
};

TEST_P(GaragePlays, ScriptPassesAndLeavesItsPurchasesInTheProfile) {
  const Play& p = GetParam();
  engine::PlayScript script;
  std::string why;
  ASSERT_TRUE(script.LoadFile(std::string(CRASHGAME_SOURCE_DIR) + "/scenes/garage/plays/" + p.script + ".play", &why))
      << why;
  engine::LocalClock::ResetForTests();
  engine::DailyRewardCalendar::ResetForTests();
  ASSERT_TRUE(engine::SceneManager::LoadScene("Garage"));
  Frames(1);
  GameData::SetMoney(p.money);
  GameData::SetTotalExp(p.experience);
  TopBar::UpdateTopBar();
  PlayToQuit(script, 100);
  p.check();
}

INSTANTIATE_TEST_SUITE_P(Shipped, GaragePlays, ::testing::ValuesIn(kPlays),
                         [](const auto& row) { return std::string(row.param.script); });

}  // namespace
