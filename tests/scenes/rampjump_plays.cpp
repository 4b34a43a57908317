// Each ramp-jump map played from its shipped script: the run's figures come from the physics, the
// profile is paid twice their sum, doubled once by the video, and keeps it and the map's bests.
#include <gtest/gtest.h>

#include "tests/scenes/ScenePlayTest.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/modes/crashpanels/ExitConfirmPanel.h"
#include "game/modes/crashpanels/PausePanel.h"
#include "game/crashtests/rampjump/RampJumpGameController.h"
#include "game/crashtests/vortelk/V_Obstable.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AdsManager.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

std::string TextAt(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
  return t ? t->text() : "<missing " + path + ">";
}

class RampJumpPlays : public scenes::test::ScenePlayTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Plays the map's script the way the runner does; false when it did not finish.
  bool Play(const std::string& scene) {
    engine::PlayScript script;
    std::string why;
    EXPECT_TRUE(script.LoadFile(std::string(CRASHGAME_SOURCE_DIR) + "/scenes/rampjump/plays/" + scene + ".play", &why))
        << why;
    if (!engine::SceneManager::LoadScene(scene)) return false;
    for (int frame = 0; frame < 60 * 50 && !script.finished() && !script.quitRequested(); ++frame) {
      engine::PlayScript::BeginFrame();
      script.RunDue(engine::Time::realtimeSinceStartup());
      engine::Loop::StepFrame(1.f / 60.f);
    }
    EXPECT_EQ(script.failures(), 0);
    for (const auto& e : log.entries()) {
      if (e.message.find("[PlayScript]") != std::string::npos) ADD_FAILURE() << e.message;
    }
    return script.finished();
  }
};

TEST_P(RampJumpPlays, PaysTheRunTwiceAfterTheVideoAndKeepsItAndTheBests) {
  const std::string scene = GetParam();
  ASSERT_TRUE(Play(scene));
  RampJumpGameController* ramp = RampJumpGameController::Instance.get();
  ASSERT_NE(ramp, nullptr);
  EXPECT_TRUE(ramp->launched);
  EXPECT_GT(ramp->launchSpeed, 60.f) << "the car reached the lip at speed";
  EXPECT_GT(ramp->distance, 20.f) << "it flew and rolled on from the launch point";
  // The bonus is what the crates the car hit are worth, each counted once.
  int crashedPoints = 0;
  for (V_Obstable* o : engine::FindObjectsOfType<V_Obstable>()) crashedPoints += o->isCrashed ? o->points : 0;
  EXPECT_GT(crashedPoints, 0);
  EXPECT_FLOAT_EQ(ramp->bonus, static_cast<float>(crashedPoints));

  const float sum = ramp->launchSpeed + ramp->distance + ramp->bonus;
  EXPECT_FLOAT_EQ(ramp->moneyReward, 2.f * sum);
  EXPECT_TRUE(ramp->RewardDoubled);
  EXPECT_NEAR(GameData::Money(), 4.f * sum, 1e-2f);
  EXPECT_NEAR(GameData::TotalExp(), 4.f * sum, 1e-2f);
  auto custom = engine::EngineAnalytics::Sent();
  EXPECT_EQ(std::count(custom.begin(), custom.end(), "RampJumpGameController.StartGame()"), 1);
  auto names = engine::AnalyticsSdk::LoggedNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "ad_rampJump_doubleReward"), 1);

  const float launch = ramp->launchSpeed, distance = ramp->distance, money = GameData::Money();
  // The profile read back from the store holds the pay; the next visit shows the bests.
  GameData::savedValues = SavedValues{};
  ASSERT_TRUE(GameData::Instance);
  GameData::Instance->Load();
  EXPECT_NEAR(GameData::Money(), money, 1e-2f);
  ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
  Frames(3);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("_best_launchspeed_on_map_" + scene), launch);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("_best_jump_on_map_" + scene), distance);
  EXPECT_EQ(TextAt("Canvas/StartGamePanel/BestJump"), engine::text::FormatNumber(distance, "0"));
  EXPECT_EQ(TextAt("Canvas/StartGamePanel/BestLaunch"), engine::text::FormatNumber(launch, "0"));
}

INSTANTIATE_TEST_SUITE_P(Maps, RampJumpPlays, ::testing::Values("RampJump1", "RampJump2"));

}  // namespace

namespace {

// A run that never crashes has no end of its own: the pause menu leaves for the garage at once while the
// ramp jump runs, and asks first anywhere else.
TEST_F(RampJumpPlays, PauseMenuLeavesForTheGarageAtOnce) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("RampJump1"));
  Frames(5);
  ASSERT_TRUE(engine::UiTest::Click("Canvas/StartGamePanel/StartButton"));
  Frames(5);
  ASSERT_TRUE(engine::UiTest::Click("Canvas/PauseButton"));
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  ASSERT_TRUE(engine::UiTest::Click("Canvas/PausePanel/Menu"));
  Frames(30);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
  EXPECT_EQ(engine::Time::timeScale(), 1.f);

  // Without a ramp jump the same button opens the exit confirmation.
  ASSERT_FALSE(RampJumpGameController::Instance);
  auto* confirm = GameObject::Create("Confirm")->AddComponent<ExitConfirmPanel>();
  auto* panel = GameObject::Create("Pause")->AddComponent<PausePanel>();
  panel->MenuButton();
  EXPECT_TRUE(confirm->gameObject()->activeSelf());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
}

}  // namespace
