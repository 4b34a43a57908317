// The fall-cars race and the challenges played from the menu with their shipped scripts, as the runner
// plays them: the race won, lost by a fall and lost to a computer car, each paid by its place; the first
// challenge finished, lost and replayed, and the first three in turn, each first finish paid and its
// time stored as the best.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
#include "tests/scenes/ScenePlayTest.h"

namespace {

struct Play {
  const char* script;  // under scenes/
  int seed;            // the run's seed, as the script's header gives it
  int coins, crystals;
  const char* event;   // the round's analytics event, sent once
  std::vector<float> bests;  // the stored best time of each challenge from the first; none for the race
};

const Play kPlays[] = {
    {"race/plays/FallCarsWon.play", 7, 100, 3, "1st_FallCars", {}},
    {"race/plays/FallCarsFall.play", 30, 50, 1, "4st_FallCars", {}},
    {"race/plays/FallCarsBeaten.play", 2, 50, 1, "2st_FallCars", {}},
    {"challenges/plays/ChallengeFinished.play", 7, 15, 1, "Finish_challenge_1", {14.95f}},
    {"challenges/plays/ChallengeLost.play", 7, 15, 1, "Lose_challenge_1", {14.98f}},
    {"challenges/plays/ChallengesInTurn.play", 7, 45, 3, "Finish_challenge_3", {14.95f, 15.86f, 15.65f}},
};

void PrintTo(const Play& p, std::ostream* os) { *os << p.script; }

class RacePlays : public scenes::test::ScenePlayTest, public ::testing::WithParamInterface<Play> {};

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
  PlayToQuit(script, 100);
  EXPECT_EQ(ShopWallet::Coins(), p.coins);
  EXPECT_EQ(ShopWallet::Crystals(), p.crystals);
  auto names = engine::AnalyticsSdk::LoggedNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), p.event), 1) << p.event;
  for (size_t i = 0; i < p.bests.size(); ++i) {
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat(ChallengeManagerIngame::RecordKey(static_cast<int>(i))), p.bests[i], 0.01f);
  }
  if (!p.bests.empty()) {
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ChallengeManagerIngame::RecordKey(static_cast<int>(p.bests.size()))))
        << "a challenge not finished keeps no best";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RacePlays, ::testing::ValuesIn(kPlays), [](const ::testing::TestParamInfo<Play>& i) {
  std::string s = i.param.script;
  s = s.substr(s.rfind('/') + 1);
  return s.substr(0, s.find('.'));
});

}  // namespace
