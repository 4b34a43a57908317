// The arena locations played from the menu with their shipped scripts, each chosen on the menu's
// locations page: a derby won against three computer cars and paid again by the x2 video, a derby lost,
// free ride collecting coins kept across a visit to the menu, the test derby with two cars; and the
// menu's own way into a location.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarAIController.h"
#include "game/appflow/arenaloaders/TervoSceneLoader.h"
#include "game/modes/BotSpawner.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/coins/tmpCoinCounter.h"
#include "game/profile/ShopWallet.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/AllScenes.h"
#include "scenes/arena/ArenaLocations.h"
#include "scenes/services/ServiceObjects.h"
#include "tests/support/EngineTest.h"

namespace {

struct Play {
  const char* scene;
  int coins;     // shop coins the run pays in all; -1: what the lose popup shows (the place the fall left)
  int crystals;  // shop crystals likewise (with -1 coins: what the popup shows)
  const char* event;  // the round's analytics event, or empty
};

const Play kPlays[] = {
    {"ArenaHarbour", 1000, 6, "1st_Derby_2"},
    {"ArenaQuarry", -1, 0, ""},
    {"ArenaRooftop", 0, 3, ""},
    {"DerbyEmpty", 0, 0, ""},
};

void PrintTo(const Play& p, std::ostream* os) { *os << p.scene; }

bool Logged(const std::string& name) {
  auto names = engine::AnalyticsSdk::LoggedNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

class ArenaPlays : public engine::test::EngineTest, public ::testing::WithParamInterface<Play> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::RegisterAll();
    // As the runner has it: expectations on everything logged so far.
    engine::PlayScript::RegisterCommand("expect-log", 1, [this](const engine::PlayScript::Line& l) -> std::string {
      return log.Contains(l.rest) ? std::string() : "no log line contains '" + l.rest + "'";
    });
    scenes::services::AddServiceObjects();
  }
};

TEST_P(ArenaPlays, ScriptPassesFromTheMenuAndPaysWhatItsRoundEarned) {
  const Play& p = GetParam();
  engine::PlayScript script;
  std::string why;
  ASSERT_TRUE(script.LoadFile(scenes::ShippedPlayScript(p.scene), &why)) << why;
  ASSERT_TRUE(engine::SceneManager::LoadScene("1_Select"));
  const int coins = ShopWallet::Coins();
  const int crystals = ShopWallet::Crystals();
  for (int frame = 0; frame < 60 * 90 && !script.finished() && !script.quitRequested(); ++frame) {
    engine::PlayScript::BeginFrame();
    script.RunDue(engine::Time::realtimeSinceStartup());
    engine::Loop::StepFrame(1.f / 60.f);
  }
  EXPECT_TRUE(script.quitRequested());
  EXPECT_EQ(script.failures(), 0);
  int paid = p.coins, paidCrystals = p.crystals;
  if (paid < 0) {
    // A label reading 0 is hidden by the popup's layout.
    auto shown = [](const char* path) {
      engine::GameObject* label = engine::GameObject::Find(path);
      return label ? std::stoi(label->GetComponent<engine::Text>()->text()) : 0;
    };
    paid = shown("Canvas/PopupLose/Rewards/Coins");
    paidCrystals = shown("Canvas/PopupLose/Rewards/Crystals");
    EXPECT_TRUE(paid == 60 || paid == 120 || paid == 250) << paid;
  }
  EXPECT_EQ(ShopWallet::Coins() - coins, paid);
  EXPECT_EQ(ShopWallet::Crystals() - crystals, paidCrystals);
  if (*p.event) {
    EXPECT_TRUE(Logged(p.event)) << p.event;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArenaPlays, ::testing::ValuesIn(kPlays));

class ArenaFromMenu : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::RegisterAll();
    scenes::services::AddServiceObjects();
  }
  // The menu, whose location lists name the arena locations.
  Tervo::SceneLoader* Menu() {
    EXPECT_TRUE(engine::SceneManager::LoadScene("1_Select"));
    Frames(2);
    Tervo::SceneLoader* menu = Tervo::SceneLoader::Instance.get();
    if (menu) {
      EXPECT_EQ(menu->scenesFree, scenes::arena::LocationScenes());
    }
    return menu;
  }
  static bool In(const std::string& scene) { return engine::SceneManager::GetActiveScene().name() == scene; }
};

TEST_F(ArenaFromMenu, ADerbyChosenInTheMenuSpawnsTheChosenNumberOfChasingComputerCarsOfOtherModels) {
  engine::PlayerPrefs::SetInt("CurrentCar", 5);
  Tervo::SceneLoader* menu = Menu();
  ASSERT_TRUE(menu);
  menu->SelectDerby();
  menu->LoadLocation(2);
  ASSERT_TRUE(engine::Loop::RunUntil([] { return In("ArenaRooftop"); }, 10.f));
  Frames(90);
  DerbyManager* derby = DerbyManager::Instance();
  ASSERT_TRUE(derby);
  EXPECT_TRUE(derby->isDerby);
  EXPECT_EQ(derby->currentLocation, 2);
  derby->SetBots(1);
  derby->SetBotsAndStart();
  derby->SetBotsAndStart();  // a second press starts nothing more
  ASSERT_TRUE(engine::Loop::RunUntil([] { return DerbyManager::Instance()->isGame; }, 10.f));
  BotSpawner* spawner = BotSpawner::Instance();
  ASSERT_EQ(spawner->bots.size(), 4u);
  std::vector<std::string> models;
  for (const auto& body : spawner->bots) {
    ASSERT_TRUE(body);
    models.push_back(body->gameObject()->name());
    auto* ai = body->GetComponent<engine::CarAIController>();
    ASSERT_TRUE(ai);
    EXPECT_EQ(ai->navigatorType, engine::CarAIController::AIType::ChaseTarget);
    EXPECT_FALSE(ai->useTargetTag);
    EXPECT_EQ(body->gameObject()->tag(), "AI");
  }
  std::sort(models.begin(), models.end());
  EXPECT_EQ(std::unique(models.begin(), models.end()), models.end()) << "a model used twice";
  EXPECT_EQ(std::find(models.begin(), models.end(), "Golf(Clone)"), models.end()) << "the player's own model";
  EXPECT_EQ(derby->aliveBots.size(), 4u);
  // They chase: within a few seconds every one of them has driven off its spawn point at speed.
  std::vector<engine::Vector3> from;
  std::vector<float> fastest(spawner->bots.size(), 0.f);
  for (const auto& body : spawner->bots) from.push_back(body->position());
  for (int f = 0; f < 240; ++f) {
    Frames(1);
    for (size_t i = 0; i < spawner->bots.size(); ++i) {
      fastest[i] = std::max(fastest[i], spawner->bots[i]->velocity().magnitude());
    }
  }
  for (size_t i = 0; i < spawner->bots.size(); ++i) {
    EXPECT_GT(fastest[i], 4.f) << models[i];
    EXPECT_GT((spawner->bots[i]->position() - from[i]).magnitude(), 3.f) << models[i];
  }
}

TEST_F(ArenaFromMenu, FreeRideChosenInTheMenuHasNoComputerCarsAndTheLevelCoins) {
  Tervo::SceneLoader* menu = Menu();
  ASSERT_TRUE(menu);
  menu->SelectFree();
  menu->LoadLocation(0);
  ASSERT_TRUE(engine::Loop::RunUntil([] { return In("ArenaQuarry"); }, 10.f));
  ASSERT_TRUE(engine::Loop::RunUntil([] { return DerbyManager::Instance() && DerbyManager::Instance()->isGame; }, 10.f));
  EXPECT_FALSE(DerbyManager::Instance()->isDerby);
  EXPECT_TRUE(BotSpawner::Instance()->bots.empty());
  ASSERT_TRUE(tmpCoinCounter::Instance());
  EXPECT_TRUE(tmpCoinCounter::Instance()->gameObject()->activeSelf());
}

}  // namespace
