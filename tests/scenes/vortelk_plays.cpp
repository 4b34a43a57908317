// The crash-launch template played from its shipped script: money added, a car bought and upgraded, a
// launch scored and paid in the template's currency, the next level opened; the skid marks it left
// form a mesh that follows the ring's rules.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/media/MeshFilter.h"
#include "game/crashtests/vortelk/V_API.h"
#include "game/crashtests/vortelk/V_CarController.h"
#include "game/crashtests/vortelk/V_GameManager.h"
#include "game/crashtests/vortelk/V_Obstable.h"
#include "game/crashtests/vortelk/V_Skidmarks.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

class VortelkPlay : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::RegisterAll();
  }
  // Runs the script until `until` seconds of its time, or its end.
  void PlayUntil(engine::PlayScript& script, double until) {
    for (int frame = 0; frame < 60 * 40 && !script.finished() && !script.quitRequested() &&
                        engine::Time::realtimeSinceStartup() < until;
         ++frame) {
      engine::PlayScript::BeginFrame();
      script.RunDue(engine::Time::realtimeSinceStartup());
      engine::Loop::StepFrame(1.f / 60.f);
    }
  }
};

TEST_F(VortelkPlay, BuysUpgradesLaunchesIsPaidAndOpensTheNextLevel) {
  engine::PlayScript script;
  std::string why;
  ASSERT_TRUE(script.LoadFile(std::string(CRASHGAME_SOURCE_DIR) + "/scenes/vortelk/plays/VortelkLevel1.play", &why)) << why;
  ASSERT_TRUE(engine::SceneManager::LoadScene("VortelkLevel1"));
  const int level2 = engine::SceneManager::BuildIndexOf("VortelkLevel2");
  ASSERT_EQ(level2, engine::SceneManager::BuildIndexOf("VortelkLevel1") + 1) << "the levels stand one after the other";

  PlayUntil(script, 33.05);
  V_GameManager* game = V_GameManager::Instance();
  ASSERT_NE(game, nullptr);
  V_CarController* car = game->playerVehicle.get();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->gameObject()->name(), "Truck(Clone)");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Truck"), 1) << "owned under the template's name";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Truck(Clone)_EngineLevel"), 1) << "levels under the copy's name";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Truck(Clone)_BonusLevel"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedVehicle"), 1);
  EXPECT_TRUE(car->isCrashed);
  EXPECT_GT(game->launchSpeed, 50.f);
  // The destruction is what the crates the car hit are worth.
  int crashed = 0;
  for (V_Obstable* o : engine::FindObjectsOfType<V_Obstable>()) crashed += o->isCrashed ? o->points : 0;
  EXPECT_GT(crashed, 0);
  EXPECT_EQ(game->crashScore, crashed);
  const int expected = static_cast<int>((game->distance + static_cast<float>(crashed)) * 1.09f);
  EXPECT_EQ(game->score, expected);
  EXPECT_EQ(V_API::GetCurrency(), 10000 - 3000 - 1000 - 1000 + game->score);
  EXPECT_TRUE(game->gameCompleted);
  EXPECT_TRUE(V_API::CheckLevel(level2));

  // Skid marks of the run: one mesh, a segment for every section whose joined one still stands.
  V_Skidmarks* marks = engine::FindObjectOfType<V_Skidmarks>();
  ASSERT_NE(marks, nullptr);
  EXPECT_GT(marks->numMarks, 0);
  int joined = 0;
  for (int i = 0; i < marks->numMarks && i < marks->maxMarks; ++i) {
    int last = marks->skidmarks[static_cast<size_t>(i)].lastIndex;
    joined += last != -1 && last > marks->numMarks - marks->maxMarks;
  }
  EXPECT_EQ(marks->segmentCount(), joined);
  EXPECT_EQ(marks->GetComponent<engine::MeshFilter>()->mesh()->vertexCount(), 4 * joined);

  PlayUntil(script, 40.0);
  EXPECT_EQ(script.failures(), 0);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "VortelkLevel2");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedScene"), level2);
}

}  // namespace
