/*
 * Sends long lists of event names through the two analytics routes and checks that they arrive
 * unchanged. Names in the first list go through AnalyticsEventer to AnalyticsSdk, those in the
 * second straight to EngineAnalytics. The names are literals here, so the test covers the
 * transport and not the code that composes them. A name changed at its sender has to be changed
 * here by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/EngineAnalytics.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsEventer.h"
#include "tests/support/EngineTest.h"

namespace {

// One name of each row of the game's event table, as its sender composes it.
const std::vector<std::string> kEntryPointEvents = {
    "car_unlock_KNIGHT", "AD_Silver_Coin_Shop", "AD_Gold_Coin_Shop", "AD_x2_Coin", "AD_x2_Coin_Win", "AD_x2_Coin_Lose",
    "AD_Fix_Car", "ad_rampJump_doubleReward", "Open_FallCars", "Open_challenge_3", "Start_Offline_Derby",
    "Start_Offline_Free_Ride", "1st_Derby_2", "3st_Derby_2", "1st_FallCars", "4st_FallCars", "2st_FallCars",
    "Finish_challenge_4", "Lose_challenge_4", "ad_gameOver_doubleReward", "ad_repairCar", "ad_finishMission_doubleReward",
    "task_career_end_1_12", "task_career_1_12", "task_career_2_5", "ad_freeMoney", "day_gift_3", "ad_dailyReward_x2",
    "ad_upgrade", "car_up_KNIGHT", "ad_videoForUnlockLevel", "ad_testCar", "ad_unlockCar", "Get_Monster", "Buy_Skin",
    "Select_Monster", "AD_Watch_Monster", "AD_Get_Monster", "Get_Sun_Car_for_comment", "Open_Box_4", "Flames",
    "Monster_Skin_All", "AD_Flames", "Start_Online_Derby", "Start_Online_Free_Ride", "TelegramReward_RU",
    "TelegramReward_EN", "InterstitialCount_3", "configured_on_a_button"};

// These names contain spaces, colons and brackets, which must pass through without being trimmed
// or replaced. They are compared as one whole list, so order and number count too.
const std::vector<std::string> kEngineEvents = {
    "HeadOnWallCrashTest started", "HeadOnWallCrashTest FINISHED", "HeadOnCarCrashTest FINISHED",
    "SideImpactCrashTest started", "SideImpactCrashTest FINISHED", "SideImpact2CarsCrashTest started",
    "SideImpact2CarsCrashTest FINISHED", "RampCrashTest started", "RampCrashTest FINISHED", "WallCrashTest started",
    "WallCrashTest FINISHED", "ManyWallsCrashTest started", "ManyWallsCrashTest FINISHED", "GlassWallsCrashTest started",
    "GlassWallsCrashTest FINISHED", "RampJumpGameController.StartGame()", "Age consent : True",
    "StartDerbyPanel.Start() trial : 4", "StartDerbyPanel.Start() free-for-all : DERBY_1",
    "StartFreeModePanel.Start() : NEWFREEMODE", "FinishMissionPanel.ShowFinishMissionPanel() : 7",
    "player entered the car", "FEATURING APP CLICKED", "CRASHARENA1 level loading", "MORE CRASHTESTS: ON-APP CLICK",
    "FREE APP CLICKED"};

// The recorders and the Analytics class keep static state, so all three are reset. Events left by
// an earlier test would otherwise shift the indexes compared below.
class AnalyticsEventTableTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AnalyticsSdk::ResetForTests();
    engine::EngineAnalytics::ResetForTests();
    Analytics::ResetForTests();
  }
};

TEST_F(AnalyticsEventTableTest, EveryEventOfTheTableIsRecordedAsSent) {
  // Needed before the first AddLog, which drops events while no backend exists. No frame is run
  // afterwards, so the events are accepted before initialisation has finished.
  engine::GameObject::Create("Analytics")->AddComponent<Analytics>();
  for (const auto& name : kEntryPointEvents) AnalyticsEventer::AddLog(name);
  AnalyticsEventer::AddLog("with_parameters", {{"a", "1"}, {"b", "two"}});
  auto logged = engine::AnalyticsSdk::Logged();
  // Has to be an ASSERT: the loop below indexes the log by the position in the list and would read
  // past its end if an event had been dropped. The extra one is the event with parameters.
  ASSERT_EQ(logged.size(), kEntryPointEvents.size() + 1);
  for (size_t i = 0; i < kEntryPointEvents.size(); ++i) {
    EXPECT_EQ(logged[i].name, kEntryPointEvents[i]);
    EXPECT_TRUE(logged[i].parameters.empty()) << logged[i].name;
  }
  EXPECT_EQ(logged.back().parameters,
            (std::vector<engine::AnalyticsParameter>{{"a", std::string("1")}, {"b", std::string("two")}}));

  // This route doesn't pass through the Analytics component, so its events show up in Sent and not
  // in the SDK log checked above.
  for (const auto& name : kEngineEvents) engine::EngineAnalytics::CustomEvent(name);
  EXPECT_EQ(engine::EngineAnalytics::Sent(), kEngineEvents);
}

}  // namespace
