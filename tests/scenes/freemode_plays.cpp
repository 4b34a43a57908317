// Each free-mode map played end to end from its shipped script, then checked against what the
// script's drive must have left: missions rated and paid, coins paid and kept, bots and traffic alive.
#include <gtest/gtest.h>

#include "tests/scenes/ScenePlayTest.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/CarAIController.h"
#include "game/modes/MissionsContainer.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/modes/freemode/FreemodeBots.h"
#include "game/modes/mapcoins/CoinsContainer.h"
#include "game/modes/trickscore/ScoreCounter.h"
#include "game/modes/missions_checkpoints/MissionController.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AdsManager.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

bool StarLit(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  return g && g->GetComponent<engine::Image>()->spriteName() == "StarFull";
}

struct MapPlay {
  const char* scene;
  float seconds;
  std::function<void(float moneyBefore)> check;
  std::function<void()> before = {};  // what the garage did before the map loaded
  std::function<void(double now)> watch = {};  // looks at the map while the script plays
};

void PrintTo(const MapPlay& p, std::ostream* os) { *os << p.scene; }

// What the NEWFREEMODE drive showed on trial 2's result panel, before it went on to trial 3.
struct SlowResult {
  int missionId = 0;
  float time = 0.f;
  int limit2 = 0;
  bool star1 = false, star2 = true;
  float timeScale = -1.f;
} slowResult;

const MapPlay kPlays[] = {
    {"NEWFREEMODE", 131.f,
     [](float moneyBefore) {
       // Trial 1 in 11.5 s against 23 s for three stars; trial 2 after waiting out its 34 s.
       EXPECT_EQ(GameData::GetTrialStarsCount(1), 3);
       EXPECT_EQ(GameData::GetTrialStarsCount(2), 1);
       EXPECT_EQ(slowResult.missionId, 2);
       EXPECT_GT(slowResult.time, static_cast<float>(slowResult.limit2));
       EXPECT_TRUE(slowResult.star1);
       EXPECT_FALSE(slowResult.star2);
       EXPECT_EQ(slowResult.timeScale, 0.f) << "the result panel stops time";
       // 2 x 1100 for trial 1, the same again for its video, 2 x 600 for trial 2, nothing for trial 3.
       EXPECT_FLOAT_EQ(GameData::Money(), moneyBefore + 2200.f + 2200.f + 1200.f);
       // Trial 3 ran out of time: its car was wrecked mid-drive and it earned nothing.
       EXPECT_EQ(GameData::GetTrialStarsCount(3), 0);
       MissionController* m = MissionsContainer::Instance()->CurrentMissionController.get();
       ASSERT_NE(m, nullptr);
       EXPECT_EQ(m->MissionId, 3);
       EXPECT_FALSE(m->MissionFinished());
       CarContainer* cars = CarContainer::Instance.get();
       ASSERT_TRUE(cars && cars->currCar);
       EXPECT_TRUE(cars->currCar->GetComponent<CarHealth>()->IsCarWrecked());
       EXPECT_FALSE(GameObject::Find("Canvas/HUD/Controls")) << "the wreck hid the driving buttons";
     },
     {},
     [](double now) {
       if (now < 80.2 || now > 80.4) return;
       MissionController* m = MissionsContainer::Instance()->CurrentMissionController.get();
       if (!m) return;
       slowResult = {m->MissionId, m->time, m->Mission_Time2, StarLit("Canvas/FinishMissionPanel/Star1"),
                     StarLit("Canvas/FinishMissionPanel/Star2"), engine::Time::timeScale()};
     }},
    {"FREEMODE_INDUSTRIAL", 20.f,
     [](float moneyBefore) {
       const int collected = engine::PlayerPrefs::GetInt("coins_collected_on_map_FREEMODE_INDUSTRIAL");
       EXPECT_EQ(collected, 17);
       EXPECT_FLOAT_EQ(GameData::Money(), moneyBefore + 1000.f * collected);
       // The reloaded map made only the coins still to find.
       CoinsContainer* coins = CoinsContainer::Instance.get();
       ASSERT_NE(coins, nullptr);
       EXPECT_EQ(coins->TotalCoinsCount(), 179);
       EXPECT_EQ(coins->CoinsCollectedCount(), collected);
       EXPECT_EQ(static_cast<int>(coins->spawnedCoins.size()), 179 - collected);
       for (int n = 0; n < collected; ++n) {
         EXPECT_EQ(engine::PlayerPrefs::GetInt("coin_" + std::to_string(n) + "_collected_map_FREEMODE_INDUSTRIAL"), 1);
       }
     }},
    {"CRASHARENA1", 20.f,
     [](float moneyBefore) {
       CoinsContainer* coins = CoinsContainer::Instance.get();
       ASSERT_NE(coins, nullptr);
       const int collected = coins->CoinsCollectedCount();
       EXPECT_GT(collected, 10);
       // The car's counter holds each coin at its base value and the combos it paid (the jump off the
       // ramp): the profile has twice the base for every coin, and the combos.
       auto* counter = GameObject::Find("KNIGHT")->GetComponent<ScoreCounter>();
       ASSERT_NE(counter, nullptr);
       const float combos = counter->MoneyScore - 500.f * collected;
       EXPECT_GT(combos, 0.f) << "the flight off the ramp paid a combo";
       EXPECT_NEAR(GameData::Money(), moneyBefore + 1000.f * collected + combos, 0.01f);
       auto* bots = engine::FindObjectOfType<FreemodeBotsContainer>();
       ASSERT_NE(bots, nullptr);
       EXPECT_EQ(bots->ActiveBots.size(), 3u);
       int chasing = 0;
       for (auto& bot : bots->ActiveBots) {
         ASSERT_TRUE(bot);
         EXPECT_NE(bot->gameObject()->name(), GameData::PlayerCar());
         auto* ai = bot->GetComponent<engine::CarAIController>();
         chasing += ai->navigatorType == engine::CarAIController::AIType::ChaseTarget;
       }
       EXPECT_EQ(chasing, 1);
     }},
    {"FREEMODE", 20.f,
     [](float moneyBefore) {
       // The jump off the first ramp flew through its bonus coin: its pick-up paid twice the coin reward
       // at its end and went away; the combos of the drive are all the rest.
       auto* counter = GameObject::Find("KNIGHT")->GetComponent<ScoreCounter>();
       ASSERT_NE(counter, nullptr);
       EXPECT_FLOAT_EQ(GameData::Money() - moneyBefore - counter->MoneyScore, 1000.f);
       GameObject* coin = GameObject::Find("BonusCoin0");
       ASSERT_NE(coin, nullptr);
       EXPECT_FALSE(coin->transform()->Find("PickUp")->gameObject()->activeSelf());
       EXPECT_FALSE(coin->transform()->Find("Face")->gameObject()->activeSelf());
       EXPECT_TRUE(GameObject::Find("BonusCoin1")->transform()->Find("Face")->gameObject()->activeSelf());
       auto* bots = engine::FindObjectOfType<FreemodeBotsContainer>();
       ASSERT_NE(bots, nullptr);
       ASSERT_EQ(bots->ActiveBots.size(), 2u);
       for (auto& bot : bots->ActiveBots) {
         EXPECT_NE(bot->gameObject()->name(), GameData::PlayerCar()) << "the player's own model is never a bot";
         EXPECT_FALSE(bot->GetComponent<CarHealth>()->EnableWreck);
       }
     }},
    {"city", 20.f,
     [](float) {
       auto* traffic = engine::FindObjectOfType<CityBotsContainer>();
       ASSERT_NE(traffic, nullptr);
       int driving = 0;
       for (CarPhysicsController* car : traffic->GetComponentsInChildren<CarPhysicsController>()) {
         EXPECT_EQ(car->GetComponent<CarHealth>(), nullptr) << car->gameObject()->name() << " can be wrecked";
         driving += car->engineRunning;
       }
       EXPECT_EQ(driving, 5);
     }},
    {"test_angar", 14.f,
     [](float) {
       GameObject* fragments = GameObject::Find("Fragments");
       ASSERT_NE(fragments, nullptr);
       EXPECT_GT(fragments->transform()->childCount(), 0) << "the wall across the hall broke";
       ASSERT_TRUE(CPController::Instance);
       EXPECT_EQ(CPController::Instance->CPCounter, 1);
       EXPECT_EQ(CPController::Instance->currCP->gameObject()->name(), "Gate1");
       ASSERT_TRUE(BotLoader::Instance && BotLoader::Instance->currCar);
       EXPECT_EQ(BotLoader::Instance->currCar->name(), "Tocus") << "the first of the list that is not the chosen car";
       EXPECT_TRUE(BotLoader::Instance->currCar->GetComponent<engine::CarAIController>()->enabled());
       // The car chosen in the garage stands in the hall as the heavy exploding target.
       GameObject* target = GameObject::Find("ExplodingTarget")->transform()->Find("Golf")->gameObject();
       ASSERT_NE(target, nullptr);
       EXPECT_TRUE(target->activeSelf());
       EXPECT_FLOAT_EQ(target->GetComponent<engine::Rigidbody>()->mass(), 7000.f);
       EXPECT_EQ(target->GetComponent<CarHealth>(), nullptr);
     },
     [] { GameData::SetPlayerCar("Golf"); }},
};

class FreeModePlays : public scenes::test::ScenePlayTest, public ::testing::WithParamInterface<MapPlay> {
};

TEST_P(FreeModePlays, ScriptPassesAndLeavesTheMapAsItsDriveMust) {
  const MapPlay& p = GetParam();
  engine::PlayScript script;
  std::string why;
  ASSERT_TRUE(script.LoadFile(std::string(CRASHGAME_SOURCE_DIR) + "/scenes/freemode/plays/" + p.scene + ".play", &why))
      << why;
  if (p.before) p.before();
  ASSERT_TRUE(engine::SceneManager::LoadScene(p.scene));
  Frames(1);
  const float moneyBefore = GameData::Money();
  for (int frame = 0; frame < static_cast<int>(60 * p.seconds) && !script.finished() && !script.quitRequested(); ++frame) {
    engine::PlayScript::BeginFrame();
    script.RunDue(engine::Time::realtimeSinceStartup());
    if (p.watch) p.watch(engine::Time::realtimeSinceStartup());
    engine::Loop::StepFrame(1.f / 60.f);
  }
  EXPECT_TRUE(script.quitRequested());
  EXPECT_EQ(script.failures(), 0);
  for (const auto& e : log.entries()) {
    if (e.message.find("[PlayScript]") != std::string::npos) ADD_FAILURE() << e.message;
  }
  p.check(moneyBefore);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FreeModePlays, ::testing::ValuesIn(kPlays),
                         [](const auto& row) { return std::string(row.param.scene); });

}  // namespace
