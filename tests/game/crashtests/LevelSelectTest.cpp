/*
 * Checks what the test selector shows and which scene it loads, from results written to
 * PlayerPrefs. Stars are worked out from those stored values, their total decides which tests are
 * locked, and the lock decides whether LoadLevel and PlayNext change the scene. Open builds the
 * selector in a scene whose name sets the test it starts on, so values and switches are mostly set
 * before it. A load needs a few frames, after which the active scene's name tells whether it
 * happened.
 */
#include "game/crashtests/levelselectpanel/levelSelect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "engine/services/GameServices.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// A scene "host" holding a loader and a selector with nine positions; the eight tests are scenes too.
class LevelSelectTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The switches outlive a test, and the last one here turns the adverts off.
    engine::RemoteSwitches::ResetForTests();
    for (int i = 0; i < crashtests::kLevelCount; ++i) {
      engine::SceneManager::Register(crashtests::Level(i)->scene, [](engine::Scene&) {});
    }
  }
  // Registering a test's name again replaces the empty builder from SetUp, so the selector can
  // start inside that test's own scene.
  void Open(const std::string& scene) {
    engine::SceneManager::Register(scene, [this](engine::Scene&) {
      GameObject::Create("Loader")->AddComponent<SceneLoader>();
      GameObject* g = engine::CreateUiObject("Selector");
      // Kept inactive while its fields are filled and activated after the load, so the selector is
      // first enabled with its images, texts and stars in place.
      g->SetActive(false);
      sel = g->AddComponent<levelSelect>();
      // Nine images make nine positions, one more than the eight tests, so position 8 has no test
      // behind it.
      for (int i = 0; i < 9; ++i) sel->LevelImages.push_back(engine::Sprite::Create("L" + std::to_string(i)));
      sel->fullStar = engine::Sprite::Create("full");
      sel->emptyStar = engine::Sprite::Create("empty");
      sel->Name = engine::CreateUiObject("Name", g->transform())->AddComponent<engine::Text>();
      sel->Progress = engine::CreateUiObject("Progress", g->transform())->AddComponent<engine::Text>();
      sel->starsRating = engine::CreateUiObject("Rating", g->transform())->AddComponent<engine::Text>();
      sel->starsReqiuredCountText = engine::CreateUiObject("Need", g->transform())->AddComponent<engine::Text>();
      sel->starsGlobalProgress = engine::CreateUiObject("Total", g->transform())->AddComponent<engine::Text>();
      sel->IconblockObj = engine::CreateUiObject("Lock", g->transform());
      sel->AdBlockPanel = engine::CreateUiObject("AdBlock", g->transform());
      sel->AdBlockPanel->SetActive(false);
      for (int i = 0; i < 3; ++i) {
        sel->Stars.emplace_back(engine::CreateUiObject("Star", g->transform())->AddComponent<engine::Image>());
      }
    });
    engine::SceneManager::LoadScene(scene);
    Frames(2);
    sel->gameObject()->SetActive(true);
  }
  std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
  levelSelect* sel = nullptr;
};

// Nine positions of three stars give the 27. With no stars, tests 1 and 2 are open and 3 to 7
// locked.
TEST_F(LevelSelectTest, NothingStoredLocksTheLaterTests) {
  Open("Garage");
  EXPECT_EQ(sel->levelID(), 0) << "a scene outside the table shows test 0";
  EXPECT_EQ(sel->starsGlobalProgress->text(), "0/27");
  EXPECT_EQ(sel->Progress->text(), "progress: 0/200 km/h");
  EXPECT_EQ(sel->starsRating->text(), "not completed");
  for (int id = 1; id <= 7; ++id) {
    sel->NextLevel();
    EXPECT_EQ(sel->IconblockObj->activeSelf(), id >= 3) << id;
  }
}

TEST_F(LevelSelectTest, TotalOpensATestAtItsRequirementExactly) {
  PlayerPrefs::SetInt("CrashTestWallMaxSpeed", 198);  // 3
  PlayerPrefs::SetInt("WallsCrashed", 4);             // 1
  Open("HeadOnCarCrashTest");
  EXPECT_EQ(sel->levelID(), 3);
  EXPECT_TRUE(sel->BlockCheck());
  EXPECT_EQ(sel->starsReqiuredCountText->text(), "4/5");
  sel->LoadLevel();  // locked, ads on: nothing
  Frames(5);
  EXPECT_EQ(Active(), "HeadOnCarCrashTest");
  // The third test's first star raises the total from 4 to the required 5, and reaching it exactly
  // is enough. BlockCheck reads the store anew, so the selector need not be reopened.
  PlayerPrefs::SetFloat("JumpSpeed", 50.f);  // +1
  EXPECT_FALSE(sel->BlockCheck());
}

// The jump gives a star for every 50 km/h, so 149.9 gives two, and the text cuts it to 149 rather
// than showing a full 150. The walls give one for every four: 11 is two stars, 12 is three.
// Position 8 has none.
TEST_F(LevelSelectTest, StarsAndProgressFollowEachTestsStep) {
  PlayerPrefs::SetFloat("JumpSpeed", 149.9f);
  PlayerPrefs::SetInt("WallsCrashed", 11);
  EXPECT_EQ(crashtests::LevelStars(2), 2);
  EXPECT_EQ(crashtests::LevelStars(1), 2);
  PlayerPrefs::SetInt("WallsCrashed", 12);
  EXPECT_EQ(crashtests::LevelStars(1), 3);
  EXPECT_EQ(crashtests::LevelStars(8), 0);
  Open("GlassWallCrashTest");
  EXPECT_EQ(sel->Progress->text(), "progress: 149/150 km/h");
  EXPECT_EQ(sel->starsRating->text(), "good");
}

TEST_F(LevelSelectTest, LastPositionIsNotCountedAndShowsUnderConstruction) {
  PlayerPrefs::SetFloat("SideImpact2CarsCrashSpeed", 300.f);  // test 7 counts with nine positions
  Open("SideImpact2CarsCrashTest");
  EXPECT_EQ(sel->TotalStarsCount(), 3);
  sel->NextLevel();
  EXPECT_EQ(sel->levelID(), 8);
  EXPECT_EQ(sel->Name->text(), "under construction");
  sel->LoadLevel();
  Frames(5);
  EXPECT_EQ(Active(), "SideImpact2CarsCrashTest");
}

TEST_F(LevelSelectTest, PlayNextWrapsFromTheLastCountedTest) {
  for (const char* k : {"RampImpactSpeed", "SideImpactSpeed", "HeadOnCrashSpeed"}) PlayerPrefs::SetFloat(k, 210.f);
  for (const char* k : {"CrashTestWallMaxSpeed", "WallsCrashed"}) PlayerPrefs::SetInt(k, 250);
  PlayerPrefs::SetFloat("JumpSpeed", 150.f);  // 18 stars: everything open
  Open("SideImpact2CarsCrashTest");
  // Six tests with three stars each make the 18. Going on from test 7 has to skip position 8 and
  // return to the first test.
  sel->PlayNext();
  Frames(5);
  EXPECT_EQ(Active(), "WallCrashTest");
}

TEST_F(LevelSelectTest, PlayNextFromALockedTestShowsTheLockedPanel) {
  Open("HeadOnCarCrashTest");
  sel->PlayNext();
  Frames(5);
  EXPECT_TRUE(sel->AdBlockPanel->activeSelf());
  EXPECT_EQ(Active(), "HeadOnCarCrashTest");
}

TEST_F(LevelSelectTest, WithAdsSwitchedOffALockedTestLoadsWithoutItsStars) {
  engine::RemoteSwitches::SetBool("ShowAds", false);
  Open("Garage");
  // Five steps from test 0 reach test 5, locked with nothing stored, so the load can come only
  // from the switch.
  for (int i = 0; i < 5; ++i) sel->NextLevel();
  sel->LoadLevel();
  Frames(5);
  EXPECT_EQ(Active(), "SideImpactCrashTest");
}

}  // namespace
