// The arena loaders, the menu's location chooser and the crash-test loader.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/ui/Image.h"
#include "game/appflow/arenaloaders/TarvLoadScene.h"
#include "game/appflow/arenaloaders/TervoSceneLoader.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/services/Analytics.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::SceneManager;

class ArenaLoaderTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Only the loading scene gets a working component; the menu and the arena are empty, since the
    // tests merely ask which scene is active.
    SceneManager::Register("0_Loading_Between", [](engine::Scene&) { GameObject::Create("L")->AddComponent<TarvLoadScene>(); });
    SceneManager::Register("1_Select", [](engine::Scene&) {});
    SceneManager::Register("Arena", [](engine::Scene&) {});
  }
  std::string Active() { return SceneManager::GetActiveScene().name(); }
};

struct TargetCase {
  const char* stored;  // nullptr: nothing stored
  const char* loaded;
};

class LoadingSceneTarget : public ArenaLoaderTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(LoadingSceneTarget, LoadsTheStoredTargetAfterThreeSecondsOrTheMenu) {
  // Stored before the loading scene opens, because that scene's loader takes its target from here.
  // A null case leaves the key absent, which differs from an empty name.
  if (GetParam().stored) PlayerPrefs::SetString("SceneName", GetParam().stored);
  SceneManager::LoadScene("0_Loading_Between");
  // Brackets the three-second wait: at 2.9 s the loading scene must still be active, at 3.2 s the
  // target must have replaced it.
  engine::Loop::RunFor(2.9f);
  EXPECT_EQ(Active(), "0_Loading_Between");
  engine::Loop::RunFor(0.3f);
  EXPECT_EQ(Active(), GetParam().loaded);
}

// Nothing stored and an unregistered name both end in the menu; only a known scene is loaded as
// asked.
INSTANTIATE_TEST_SUITE_P(Cases, LoadingSceneTarget,
                         ::testing::Values(TargetCase{nullptr, "1_Select"}, TargetCase{"Arena", "Arena"},
                                           TargetCase{"Atlantis", "1_Select"}));

class ChooserTest : public ArenaLoaderTest {
 protected:
  // Builds a chooser with four derby maps, two free-ride maps and one challenge. An empty ban list
  // bans nothing. The frame at the end lets the component start with its lists already filled.
  Tervo::SceneLoader* Make(std::vector<bool> banDerby, std::vector<bool> banFree) {
    auto* l = GameObject::Create("Chooser")->AddComponent<Tervo::SceneLoader>();
    l->scenes = {"A", "B", "C", "D"};
    l->scenesFree = {"FA", "FB"};
    l->scenesChallenges = {"Arena"};
    l->isBanDerby = std::move(banDerby);
    l->isBanFree = std::move(banFree);
    Frames(1);
    return l;
  }
};

TEST_F(ChooserTest, BrowsingWrapsAndSkipsBannedLocationsBothWays) {
  // With B and D banned, going right leads from 0 to 2, then past 3 and around to 0; going left
  // from 0 wraps to 3, which is banned, and lands on 2.
  auto* l = Make({false, true, false, true}, {});
  l->BtnSceneRight();
  EXPECT_EQ(l->currentScene(), 2) << "B is banned for the derby";
  l->BtnSceneRight();
  EXPECT_EQ(l->currentScene(), 0) << "D banned, wraps to A";
  l->BtnSceneLeft();
  EXPECT_EQ(l->currentScene(), 2);
  // The default of -1 is no valid index, so a missing key cannot pass as a stored location.
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLocation", -1), 2) << "the location shown is the one stored";
}

TEST_F(ChooserTest, SelectingFreeRideOnABannedLocationMovesOn) {
  auto* l = Make({}, {true, false});
  // Free ride has its own maps and bans: index 0 is banned there, so the choice moves to 1,
  // although the derby bans nothing.
  l->SelectFree();
  EXPECT_EQ(l->currentScene(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("IsDerby", -1), 0);
}

TEST_F(ChooserTest, EveryLocationBannedStopsAfterOneCycle) {
  auto* l = Make({true, true, true, true}, {});
  // With nowhere to go, the search has to end after one round, leave the selection where it was
  // and say so in the log; otherwise it would loop forever.
  l->BtnSceneRight();
  EXPECT_EQ(l->currentScene(), 0);
  EXPECT_TRUE(log.Contains("[SceneLoader] every location is banned for the derby"));
}

TEST_F(ChooserTest, ListsFromTheSceneAreBoundsChecked) {
  auto* l = Make({}, {});
  l->LoadLocation(7);
  l->LoadChallenge(-1);
  // Gives a wrongly started load time to show up before the active scene is checked.
  Frames(2);
  EXPECT_EQ(Active(), "Untitled");
  EXPECT_TRUE(log.Contains("[SceneLoader] no free-ride map at index 7"));
  EXPECT_TRUE(log.Contains("[SceneLoader] no challenge at index -1"));
}

TEST_F(ChooserTest, AChallengeSendsItsNumberAndGoesThroughTheLoadingScene) {
  GameObject::Create("Analytics")->AddComponent<Analytics>();
  auto* l = Make({}, {});
  l->LoadChallenge(0);
  // Three frames are far less than the loading scene's three seconds, so the arena is stored as
  // the target but not open yet.
  Frames(3);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentChallenge", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("SceneName"), "Arena");
  EXPECT_EQ(Active(), "0_Loading_Between");
}

TEST_F(ChooserTest, AnUnknownSceneFromAButtonLoadsTheMenu) {
  auto* l = Make({}, {});
  l->LoadByName("Nowhere");
  // The stored target must already be the menu, so the loading scene never gets to see the unknown
  // name.
  EXPECT_EQ(PlayerPrefs::GetString("SceneName"), "1_Select");
  EXPECT_TRUE(log.Contains("[SceneLoader] no scene named 'Nowhere'; loading 1_Select instead"));
}

class CrashLoaderTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Runs whenever Boot is loaded and writes panel through the captured fixture, so the fixture
    // has to outlive the loads. The panel and the bar are children of the loader's object and stay
    // usable after the garage has replaced Boot.
    SceneManager::Register("Boot", [this](engine::Scene&) {
      auto* l = GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
      l->bootSceneName = "Boot";
      panel = GameObject::Create("Panel", l->transform());
      panel->SetActive(false);
      l->LoadPanel = panel;
      l->loadImg = GameObject::Create("Bar", l->transform())->AddComponent<engine::Image>();
    });
    SceneManager::Register("Garage", [](engine::Scene&) { GameObject::Create("Ui")->SetTag("canvas"); });
    SceneManager::Register("Test", [](engine::Scene&) {});
    SceneManager::LoadScene("Boot");
    Frames(1);
  }
  void Settle() {
    // Runs frames until the loader is idle, testing Instance first because it may be null. After 5
    // s it returns anyway, so a load that hangs shows up in the caller's checks.
    engine::Loop::RunUntil([] { return SceneLoader::Instance && !SceneLoader::Instance->busy(); }, 5.f);
  }
  SceneLoader* loader() { return SceneLoader::Instance.get(); }
  GameObject* panel = nullptr;
};

TEST_F(CrashLoaderTest, StartUpOpensTheGarageUnderThePanel) {
  // SetUp has run only one frame, so the first load is still under way and the panel is showing.
  EXPECT_TRUE(loader()->busy());
  EXPECT_TRUE(panel->activeSelf());
  Settle();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Garage");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(loader()->loadingSceneState(), SceneLoader::LoadingSceneState::LOADING_COMPLETE);
  EXPECT_TRUE(log.Contains("[SceneLoader].AsyncLoadByName()"));
}

TEST_F(CrashLoaderTest, TheBarFillsOnceTheHeldLoadIsAlmostIn) {
  Settle();
  loader()->LoadLevelByName("Test");
  Frames(2);
  EXPECT_LT(loader()->loadImg->fillAmount(), 0.8f);
  // The load's progress per frame is not fixed, so the bar gets up to three more frames to fill
  // and is read as soon as it reaches 1, before Settle lets the load finish.
  for (int i = 0; i < 3 && loader()->loadImg->fillAmount() < 1.f; ++i) Frames(1);
  EXPECT_FLOAT_EQ(loader()->loadImg->fillAmount(), 1.f);
  Settle();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Test");
}

TEST_F(CrashLoaderTest, AnUnknownNameIsRefusedBeforeAnythingIsSwitchedOff) {
  Settle();
  loader()->LoadLevelByName("Atlantis");
  EXPECT_FALSE(loader()->busy());
  // The name has to be checked before the canvas is switched off; otherwise a refused load would
  // leave the garage without its interface.
  EXPECT_TRUE(GameObject::Find("Ui")->activeSelf()) << "the garage's canvas stays";
  EXPECT_TRUE(log.Contains("[SceneLoader].LoadLevelByName(): no scene named 'Atlantis'"));
  loader()->LoadLevelByID(99);
  EXPECT_FALSE(loader()->busy());
}

TEST_F(CrashLoaderTest, OneLoadAtATimeAndNoNameReloads) {
  Settle();
  loader()->LoadLevelByName("Test");
  // Dropped, not queued: after settling, Test is active and Boot does not follow.
  loader()->LoadLevelByName("Boot");  // ignored while busy
  Settle();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Test");
  // Lives only in the current copy of the scene. Its disappearance proves a real reload, since the
  // scene's name alone would look the same either way.
  GameObject::Create("Marker");
  loader()->LoadLevelByName(std::nullopt);
  Settle();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Test");
  EXPECT_EQ(GameObject::Find("Marker"), nullptr) << "reloaded";
}

TEST_F(CrashLoaderTest, ByIndexLoadsTheNextSceneOfTheBuild) {
  Settle();
  // Scenes are numbered in the order they were registered: Boot, Garage, Test. From the garage the
  // next one is therefore Test.
  loader()->LoadNextScene();
  Settle();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Test");
  EXPECT_FALSE(loader()->busy());
}

// The same call has two outcomes: from the garage it leads to "angar 1", from "angar" it leads to
// "menu".
TEST_F(CrashLoaderTest, TheWalkInGarageExitDependsOnTheScene) {
  Settle();
  SceneManager::Register("angar", [](engine::Scene&) {});
  SceneManager::Register("menu", [](engine::Scene&) {});
  SceneManager::Register("angar 1", [](engine::Scene&) {});
  GameObject::Create("Exit")->AddComponent<ViydiPlz>()->VihodVGarazh();
  Settle();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "angar 1");
  loader()->LoadLevelByName("angar");
  Settle();
  // Created again after the load, so this exit belongs to the scene that is now open.
  GameObject::Create("Exit")->AddComponent<ViydiPlz>()->VihodVGarazh();
  Settle();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "menu");
}

}  // namespace
