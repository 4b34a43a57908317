// The free-mode scenes' computer cars: roaming bots never of the player's model and never wrecked,
// one chasing only while the player has a car; traffic without hit points; the parked target; one bot.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarAIController.h"
#include "game/modes/freemode/FreemodeBots.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/disassemblecars/ExplosionTrigger.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "tests/game/modes/FreeModeRig.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using namespace freemode_test;

// Builds small scenes of computer cars from one helper car and checks how the bot containers and
// the loader choose, place and change them. Each tree is put together while switched off, so its
// spawn points, cars and settings are in place before the component under test is switched on. A
// few frames then let it act before the results are read. The roaming tests read the bots through
// the container's own list, where position k belongs to spawn point k. Random picks are covered by
// repeating the scene under several seeds.
class FreeModeBotsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::profile::AddProfileObjects();
  }
  // A car named `name` under `parent`, switched off, with hit points and a computer driver.
  static GameObject* Car(const std::string& name, engine::Transform* parent, bool active = false) {
    GameObject* g = GameObject::Create(name, parent);
    // The object is off while its parts are added and takes the wanted state only at the end, so
    // no part is switched on before the others exist.
    g->SetActive(false);
    g->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    g->AddComponent<CarPhysicsController>();
    g->AddComponent<CarHealth>();
    g->AddComponent<engine::CarAIController>();
    g->SetActive(active);
    return g;
  }
  static FreemodeBotsContainer* Bots(int count, const std::vector<std::string>& cars) {
    GameObject* g = GameObject::Create("Bots");
    g->SetActive(false);
    auto* bots = g->AddComponent<FreemodeBotsContainer>();
    bots->BotsCount = count;
    for (int i = 0; i < count; ++i) {
      GameObject* p = GameObject::Create("Spawn", g->transform());
      // The points lie 10 units apart in x, so three bots get x = 0, 10 and 20 and a bot at the
      // wrong point shows up.
      p->transform()->SetPosition({10.f * static_cast<float>(i), 1, 50});
      bots->SpawnPoints.emplace_back(p->transform());
    }
    for (const auto& c : cars) Car(c, g->transform());
    g->SetActive(true);
    return bots;
  }
  static int Chasing(const FreemodeBotsContainer* bots) {
    int n = 0;
    for (auto& b : bots->ActiveBots) {
      // A destroyed bot keeps its place in the list but reads as empty, so it has to be skipped
      // before its driver is looked up.
      if (!b) continue;
      n += b->GetComponent<engine::CarAIController>()->navigatorType == engine::CarAIController::AIType::ChaseTarget;
    }
    return n;
  }
};

TEST_F(FreeModeBotsTest, BotsAreNeverThePlayersModelNorPlacedTwiceAndOneChasesAtATime) {
  // With Golf ruled out, four cars leave exactly three for three bots, so a repeated or forbidden
  // pick cannot hide behind a spare car.
  GameData::SetPlayerCar("Golf");
  HeldPlayerCar();
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    FreemodeBotsContainer* bots = Bots(3, {"Golf", "Tocus", "Van_1", "E21"});
    Frames(2);
    ASSERT_EQ(bots->ActiveBots.size(), 3u);
    std::set<std::string> names;
    for (size_t k = 0; k < bots->ActiveBots.size(); ++k) {
      GameObject* bot = bots->ActiveBots[k]->gameObject();
      EXPECT_NE(bot->name(), "Golf");
      // The set drops duplicates, so three names at the end prove that three different cars were
      // placed.
      names.insert(bot->name());
      EXPECT_EQ(bot->transform()->position(), bots->SpawnPoints[k]->position());
      EXPECT_TRUE(bots->ActiveBots[k]->engineRunning);
      EXPECT_FALSE(bot->GetComponent<CarHealth>()->EnableWreck);
    }
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(Chasing(bots), 1);
    // The old container goes, and a frame passes, before the next seed builds its own.
    engine::Destroy(bots->gameObject());
    Frames(1);
  }
}

TEST_F(FreeModeBotsTest, WithoutAPlayerCarEveryBotFollowsTheWaypointsAndTheChaserChangesEveryTwoMinutes) {
  FreemodeBotsContainer* bots = Bots(2, {"Tocus", "Van_1"});
  Frames(2);
  EXPECT_EQ(Chasing(bots), 0);
  // The car arrives after the first round has been dealt, so a chaser can only come from a later
  // one.
  HeldPlayerCar();
  // Two minutes at 60 frames a second are 7200 frames; the five extra carry the run past the
  // change of round.
  Frames(120 * 60 + 5);
  EXPECT_EQ(Chasing(bots), 1) << "the next round picks a chaser";
  for (auto& b : bots->ActiveBots) {
    auto* ai = b->GetComponent<engine::CarAIController>();
    if (ai->navigatorType == engine::CarAIController::AIType::ChaseTarget) {
      EXPECT_EQ(ai->detectorRadius, 2000.f);
    }
  }
}

TEST_F(FreeModeBotsTest, ABotDestroyedOnTheWayIsLeftOutOfTheNextRound) {
  // The player's car is there from the start, so the missing bot is the only thing that differs in
  // the second round.
  HeldPlayerCar();
  FreemodeBotsContainer* bots = Bots(2, {"Tocus", "Van_1"});
  Frames(2);
  engine::Destroy(bots->ActiveBots[0]->gameObject());
  Frames(120 * 60 + 5);
  ASSERT_TRUE(bots->ActiveBots[1]);
  EXPECT_FALSE(bots->ActiveBots[0]) << "the list reads the wreck as gone";
  EXPECT_EQ(Chasing(bots), 1) << "the one left chases";
}

TEST_F(FreeModeBotsTest, MoreBotsThanCarsPlacesWhatThereIsAndSaysSo) {
  GameData::SetPlayerCar("Golf");
  // Three bots are wanted from two cars, and Golf is the player's, which leaves one to place and
  // two spawn points unused.
  FreemodeBotsContainer* bots = Bots(3, {"Golf", "Tocus"});
  Frames(2);
  EXPECT_EQ(bots->ActiveBots.size(), 1u);
  EXPECT_TRUE(log.Contains("[FreemodeBotsContainer] 3 bots asked for, 1 placed"));
}

TEST_F(FreeModeBotsTest, TrafficLosesItsHitPointsAndHidesTheStoredCar) {
  for (const char* stored : {"", "Van_1"}) {
    SCOPED_TRACE(stored);
    engine::PlayerPrefs::SetString("carName", stored);
    GameObject* g = GameObject::Create("Traffic");
    g->SetActive(false);
    g->AddComponent<CityBotsContainer>();
    // These cars start switched on, so one found off afterwards was hidden by the container.
    for (const char* c : {"Golf", "Van_1"}) Car(c, g->transform(), true);
    g->SetActive(true);
    Frames(2);
    // Passing true includes inactive children; without it the hidden car would never be checked.
    for (CarPhysicsController* car : g->GetComponentsInChildren<CarPhysicsController>(true)) {
      EXPECT_EQ(car->GetComponent<CarHealth>(), nullptr);
      EXPECT_TRUE(car->engineRunning);
      EXPECT_EQ(car->gameObject()->activeSelf(), car->gameObject()->name() != stored);
    }
    engine::Destroy(g);
    Frames(1);
  }
}

TEST_F(FreeModeBotsTest, TheStoredCarIsParkedAsAHeavyExplodingTargetAndNoneWithoutOne) {
  for (const char* stored : {"", "Van_1"}) {
    SCOPED_TRACE(stored);
    engine::PlayerPrefs::SetString("carName", stored);
    GameObject* g = GameObject::Create("Target");
    g->SetActive(false);
    g->AddComponent<ExplodeCarsContainer>();
    // Here the cars start switched off, the reverse of the traffic test, so one found on was
    // chosen by the container.
    for (const char* c : {"Golf", "Van_1"}) Car(c, g->transform());
    g->SetActive(true);
    Frames(2);
    // The checks in the loop run only for an active car and would all pass if none were parked, so
    // the parked cars are counted too.
    int parked = 0;
    for (CarPhysicsController* car : g->GetComponentsInChildren<CarPhysicsController>(true)) {
      if (!car->gameObject()->activeSelf()) continue;
      ++parked;
      EXPECT_EQ(car->gameObject()->name(), "Van_1");
      EXPECT_FALSE(car->canControl);
      EXPECT_FLOAT_EQ(car->GetComponent<engine::Rigidbody>()->mass(), 7000.f);
      EXPECT_EQ(car->GetComponent<CarHealth>(), nullptr);
      EXPECT_NE(car->GetComponent<ExplosionTrigger>(), nullptr);
    }
    EXPECT_EQ(parked, std::string(stored).empty() ? 0 : 1);
    engine::Destroy(g);
    Frames(1);
  }
}

TEST_F(FreeModeBotsTest, TheBotLoaderTakesTheFirstCarThatIsNotTheStoredOne) {
  engine::PlayerPrefs::SetString("carName", "Golf");
  GameObject* g = GameObject::Create("Loader");
  g->SetActive(false);
  auto* loader = g->AddComponent<BotLoader>();
  // The list order decides the result: Golf is the stored car and is passed over, Tocus is the
  // first that differs, and Van_1 is not reached.
  for (const char* c : {"Golf", "Tocus", "Van_1"}) loader->cars.emplace_back(Car(c, g->transform()));
  g->SetActive(true);
  Frames(2);
  ASSERT_TRUE(loader->currCar);
  EXPECT_EQ(loader->currCar->name(), "Tocus");
  // The chosen car's driver stays off until EnableBot is called, so choosing a car and letting it
  // drive are separate steps.
  EXPECT_FALSE(loader->currCar->GetComponent<engine::CarAIController>()->enabled());
  EXPECT_EQ(loader->cars[0]->GetComponent<CarHealth>(), nullptr) << "every car it visits loses its hit points";
  EXPECT_NE(loader->cars[2]->GetComponent<CarHealth>(), nullptr) << "the walk stops at the car taken";
  loader->EnableBot();
  EXPECT_TRUE(loader->currCar->GetComponent<engine::CarAIController>()->enabled());
}

}  // namespace
