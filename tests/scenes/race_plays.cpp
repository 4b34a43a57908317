// The fall-cars race and a challenge played from the menu with their shipped scripts, as the runner
// plays them: the race won, lost by a fall and lost to a computer car, each paid by its place; the first
// challenge finished, paid, and its time stored as the best.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/FallCarsMapGenerator.h"
#include "game/profile/ShopWallet.h"
#include "scenes/AllScenes.h"
#include "scenes/profile/ProfileObjects.h"
#include "scenes/services/ServiceObjects.h"
#include "tests/support/EngineTest.h"

namespace {

struct Play {
  const char* script;  // under scenes/
  int seed;            // the run's seed, as the script's header gives it
  int coins, crystals;
  const char* event;   // the round's analytics event
  float best;          // the challenge's stored best time, 0 for the race
};

const Play kPlays[] = {
    {"race/plays/FallCarsWon.play", 35, 100, 3, "1st_FallCars", 0},
    {"race/plays/FallCarsFall.play", 30, 100, 3, "4st_FallCars", 0},
    {"race/plays/FallCarsBeaten.play", 24, 50, 1, "2st_FallCars", 0},
    {"challenges/plays/ChallengeFinished.play", 7, 15, 1, "Finish_challenge_1", 14.95f},
};

void PrintTo(const Play& p, std::ostream* os) { *os << p.script; }

class RacePlays : public engine::test::EngineTest, public ::testing::WithParamInterface<Play> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AnalyticsSdk::ResetForTests();
    scenes::RegisterAll();
  }
};

TEST_P(RacePlays, ScriptPassesFromTheMenuAndPaysWhatTheRoundEarned) {
  const Play& p = GetParam();
  engine::PlayScript script;
  std::string why;
  ASSERT_TRUE(script.LoadFile(std::string(CRASHGAME_SOURCE_DIR) + "/scenes/" + p.script, &why)) << why;
  // As the runner starts a run past the boot scene: the seed, the profile, the boot scene's services.
  engine::Random::InitState(p.seed);
  scenes::profile::AddProfileObjects();
  scenes::services::AddServiceObjects();
  ASSERT_TRUE(engine::SceneManager::LoadScene("1_Select"));
  for (int frame = 0; frame < 60 * 90 && !script.finished() && !script.quitRequested(); ++frame) {
    engine::PlayScript::BeginFrame();
    script.RunDue(engine::Time::realtimeSinceStartup());
    engine::Loop::StepFrame(1.f / 60.f);
  }
  EXPECT_TRUE(script.quitRequested());
  EXPECT_EQ(script.failures(), 0);
  for (const auto& e : log.entries()) {
    if (e.message.find("[PlayScript]") != std::string::npos) ADD_FAILURE() << e.message;
  }
  EXPECT_EQ(ShopWallet::Coins(), p.coins);
  EXPECT_EQ(ShopWallet::Crystals(), p.crystals);
  auto names = engine::AnalyticsSdk::LoggedNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), p.event), 1) << p.event;
  if (p.best > 0) {
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat(ChallengeManagerIngame::RecordKey(0)), p.best, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RacePlays, ::testing::ValuesIn(kPlays), [](const ::testing::TestParamInfo<Play>& i) {
  std::string s = i.param.script;
  s = s.substr(s.rfind('/') + 1);
  return s.substr(0, s.find('.'));
});

}  // namespace
