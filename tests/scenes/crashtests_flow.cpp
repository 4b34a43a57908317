// Flows around the runs, played in the real scenes: a better stored best stays, the level select
// shows stars and opens tests by the total, pause holds the game, and the leave buttons load.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::UiTest;

std::string TextAt(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
  return t ? t->text() : "<missing " + path + ">";
}

bool Shown(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  return g && g->activeInHierarchy();
}

int FullStars(const std::string& prefix) {
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    GameObject* g = GameObject::Find(prefix + std::to_string(i));
    if (g && g->GetComponent<engine::Image>()->spriteName() == "StarFull") ++n;
  }
  return n;
}

class CrashTestFlow : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::RegisterAll();
  }
  void Open(const char* scene) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
    Frames(90);  // past the late best stars of the head-on wall test
  }
  bool RunToEndPanel() {
    return engine::Loop::RunUntil([] { return TextAt("Canvas/EndPanel/Result").rfind("result: ", 0) == 0; }, 120.f);
  }
};

TEST_F(CrashTestFlow, AHigherStoredBestStaysAndBothScreensShowIt) {
  engine::PlayerPrefs::SetFloat("HeadOnCrashSpeed", 150.5f);
  Open("HeadOnCrashTest");
  EXPECT_EQ(TextAt("Canvas/StartScreen/Record"), "150/210 km/h");
  EXPECT_EQ(FullStars("Canvas/StartScreen/Star"), 2);
  ASSERT_TRUE(UiTest::Click("Canvas/StartScreen/StartButton"));
  ASSERT_TRUE(RunToEndPanel());
  float run = HeadOnWallCrashTestGameController::Instance->jumpSpeed;
  ASSERT_LT(run, 150.5f);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("HeadOnCrashSpeed"), 150.5f);
  EXPECT_EQ(TextAt("Canvas/EndPanel/Result"), "result: " + std::to_string(static_cast<int>(run)) +
                                                   "/210km/h\nbest: 150/210km/h");
}

TEST_F(CrashTestFlow, LevelSelectShowsStarsAndOpensTestsByTheTotal) {
  engine::PlayerPrefs::SetInt("CrashTestWallMaxSpeed", 198);  // 3 stars at 66 km/h each
  engine::PlayerPrefs::SetInt("WallsCrashed", 5);             // 1 star
  Open("ManyWallsCrashTest");
  ASSERT_TRUE(UiTest::Click("Canvas/StartScreen/Levels"));
  Frames(2);
  // Opens on the test of the scene it is shown in.
  EXPECT_EQ(TextAt("Canvas/LevelSelect/LevelNumber"), "2#");
  EXPECT_EQ(TextAt("Canvas/LevelSelect/Name"), "wall crash");
  EXPECT_EQ(TextAt("Canvas/LevelSelect/ProgressThings/Progress"), "progress: 5/13 walls");
  EXPECT_EQ(FullStars("Canvas/LevelSelect/ProgressThings/Star"), 1);
  EXPECT_EQ(TextAt("Canvas/LevelSelect/GlobalProgress"), "4/27");
  ASSERT_TRUE(UiTest::Click("Canvas/LevelSelect/Next"));
  ASSERT_TRUE(UiTest::Click("Canvas/LevelSelect/Next"));
  Frames(1);
  // Test 3 needs 5 stars: locked at 4, and its select button loads nothing.
  EXPECT_EQ(TextAt("Canvas/LevelSelect/Name"), "Head On Car Crash");
  EXPECT_TRUE(Shown("Canvas/LevelSelect/Lock"));
  EXPECT_EQ(TextAt("Canvas/LevelSelect/Lock/StarsRequired"), "4/5");
  ASSERT_TRUE(UiTest::Click("Canvas/LevelSelect/Select"));
  Frames(10);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "ManyWallsCrashTest");
  // Back to the open test before it, which loads.
  ASSERT_TRUE(UiTest::Click("Canvas/LevelSelect/Previous"));
  Frames(1);
  EXPECT_FALSE(Shown("Canvas/LevelSelect/Lock"));
  ASSERT_TRUE(UiTest::Click("Canvas/LevelSelect/Select"));
  Frames(10);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "GlassWallCrashTest");
}

TEST_F(CrashTestFlow, PauseHoldsTheGameUntilThreeRealSecondsAfterResume) {
  Open("RampCrashTest");
  ASSERT_TRUE(UiTest::Click("Canvas/StartScreen/StartButton"));
  Frames(60 * 5);  // past the countdown: the pause button is shown and the car drives
  ASSERT_TRUE(UiTest::Click("Canvas/PauseButton"));
  Frames(1);
  engine::Transform* car = CarContainer::Instance->currCar->transform();
  float z = car->position().z;
  Frames(120);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_EQ(car->position().z, z);
  ASSERT_TRUE(UiTest::Click("Canvas/PausePanel/Resume"));
  Frames(170);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  Frames(20);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  Frames(30);
  EXPECT_GT(car->position().z, z);
  // The pause panel's restart loads the level again.
  ASSERT_TRUE(UiTest::Click("Canvas/PauseButton"));
  ASSERT_TRUE(UiTest::Click("Canvas/PausePanel/Restart"));
  ASSERT_TRUE(engine::Loop::RunUntil([] { return SceneLoader::Instance && !SceneLoader::Instance->busy(); }, 5.f));
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_TRUE(Shown("Canvas/StartScreen/StartButton"));
}

TEST_F(CrashTestFlow, EndPanelButtonsReloadOrLeaveForTheGarage) {
  Open("SideImpactCrashTest");
  ASSERT_TRUE(UiTest::Click("Canvas/StartScreen/StartButton"));
  ASSERT_TRUE(RunToEndPanel());
  ASSERT_TRUE(UiTest::Click("Canvas/EndPanel/Restart"));
  ASSERT_TRUE(UiTest::Click("Canvas/EndPanel/Restart") == false);  // the loader switched the canvas off
  ASSERT_TRUE(engine::Loop::RunUntil([] { return SceneLoader::Instance && !SceneLoader::Instance->busy(); }, 5.f));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "SideImpactCrashTest");
  EXPECT_TRUE(Shown("Canvas/StartScreen/StartButton"));
  EXPECT_FALSE(Shown("Canvas/EndPanel"));
  // The loader survived the reload as the one instance.
  EXPECT_EQ(engine::FindObjectsOfType<SceneLoader>().size(), 1u);
  ASSERT_TRUE(UiTest::Click("Canvas/StartScreen/StartButton"));
  ASSERT_TRUE(RunToEndPanel());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SessionLevelsCompleted"), 2);
  ASSERT_TRUE(UiTest::Click("Canvas/EndPanel/Garage"));
  ASSERT_TRUE(engine::Loop::RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "garage 1"; }, 5.f));
  EXPECT_TRUE(log.Contains("[garage 1] ready")) << "a real walk-in garage";
}

TEST_F(CrashTestFlow, ThirdFinishedLevelKeepsTheRateUsPanelAndNextTestMovesOn) {
  engine::PlayerPrefs::SetInt("SessionLevelsCompleted", 2);
  Open("WallCrashTest");
  ASSERT_TRUE(UiTest::Click("Canvas/StartScreen/StartButton"));
  ASSERT_TRUE(RunToEndPanel());
  EXPECT_FALSE(Shown("Canvas/RateUs"));
  Frames(70);
  EXPECT_TRUE(Shown("Canvas/RateUs"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SessionLevelsCompleted"), 0) << "the check restarts the count";
  ASSERT_TRUE(UiTest::Click("Canvas/RateUs/Later"));
  ASSERT_TRUE(UiTest::Click("Canvas/EndPanel/NextTest"));
  ASSERT_TRUE(engine::Loop::RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "ManyWallsCrashTest"; },
                                     5.f));
}

// A test played while still locked: its next-test button shows the locked-test panel over the end panel,
// where a tap reaches it, and the panel closes again.
TEST_F(CrashTestFlow, NextTestAfterALockedTestShowsTheLockedPanelInView) {
  Open("HeadOnCarCrashTest");  // needs five stars; a fresh store has none
  ASSERT_TRUE(UiTest::Click("Canvas/StartScreen/StartButton"));
  ASSERT_TRUE(RunToEndPanel());
  ASSERT_TRUE(UiTest::Click("Canvas/EndPanel/NextTest"));
  Frames(10);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "HeadOnCarCrashTest");
  EXPECT_TRUE(Shown("Canvas/BlockAdPanel"));
  EXPECT_FALSE(Shown("Canvas/LevelSelect"));
  ASSERT_TRUE(UiTest::Click("Canvas/BlockAdPanel/Close"));
  EXPECT_FALSE(Shown("Canvas/BlockAdPanel"));
}

// The top-left back button leaves the level for the garage, from the start screen or mid-drive.
TEST_F(CrashTestFlow, BackButtonLeavesForTheGarage) {
  for (bool driving : {false, true}) {
    SCOPED_TRACE(driving ? "driving" : "start screen");
    Open("WallCrashTest");
    if (driving) {
      ASSERT_TRUE(UiTest::Click("Canvas/StartScreen/StartButton"));
      Frames(60 * 5);
    }
    ASSERT_TRUE(UiTest::Click("Canvas/MissionBack"));
    ASSERT_TRUE(
        engine::Loop::RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "garage 1"; }, 5.f));
  }
}

// The canvas is laid out for 1920x1080: on a smaller screen of the same shape it shrinks with the screen,
// so the edge pieces of the dashboard and the end panel stay on it.
TEST_F(CrashTestFlow, TheLayoutShrinksOntoASmallerScreen) {
  engine::Screen::SetSize(1280, 720);
  Open("WallCrashTest");
  engine::Canvas::ForceUpdateCanvases();
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  for (const char* path : {"Dashboard/Speed", "MissionBack", "EndPanel/Restart", "EndPanel/NextTest", "EndPanel/Result",
                           "EndPanel/EndStar2"}) {
    SCOPED_TRACE(path);
    engine::Transform* t = canvas->transform()->Find(path);
    ASSERT_NE(t, nullptr);
    for (const auto& c : t->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
      EXPECT_TRUE(c.x >= 0 && c.x <= 1280 && c.y >= 0 && c.y <= 720) << "corner at " << c.x << "," << c.y;
    }
  }
}

}  // namespace
