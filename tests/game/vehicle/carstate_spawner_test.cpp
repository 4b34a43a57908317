/*
 * Checks the spawner that creates the player's car when a level loads: where it places the car,
 * whom it tells about it, and when it creates none. Level() registers a scene with a spawner and
 * loads it, after which Car() reads the result from the spawner's static instance. Callbacks wait
 * in a static queue that outlasts a level change for as long as their owner lives. The car is
 * chosen by the stored CurrentCar index, and index n is looked up as record "PrefabCar n+1".
 */
#include <gtest/gtest.h>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/modes/InGameManager.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/vehicle/gamemode/CarTemplateInfos.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/gamemode/SpawnPointProxy.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/carmodels/CarModels.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Notes every car it is told about. The callback holds a bare pointer to this component, so it may
// run only while the component lives; passing the component as owner is what lets the queue drop
// the entry in time.
struct Receiver : Component {
  std::vector<GameObject*> cars;
  void Listen() {
    RCCGameController::AddCallbackOnCarSpawn(this, [this](GameObject* car) { cars.push_back(car); });
  }
};

class SpawnerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::carmodels::RegisterCarModels();
  }
  // A level holding only the spawner (built by the scene code), with the given spawn points.
  static void Level(std::string name, std::vector<Vector3> points, bool disableHealth = false,
                    bool withManager = false) {
    // The scene builder stays registered after this function returns, so it copies its arguments;
    // references to them would dangle on a later load.
    SceneManager::Register(name, [points, disableHealth, withManager](Scene&) {
      // The manager is created before the spawner so that it is already there when the spawner is
      // added.
      if (withManager) GameObject::Create("InGameManager")->AddComponent<InGameManager>();
      GameObject* s = GameObject::Create("Spawner");
      // Placement without spawn points is checked against this position.
      s->transform()->SetPosition({3.f, 1.f, -2.f});
      auto* rcc = s->AddComponent<RCCGameController>();
      rcc->DisableCarHealth = disableHealth;
      for (const Vector3& p : points) {
        GameObject* g = GameObject::Create("Point");
        g->transform()->SetPositionAndRotation(p, Quaternion::Euler(0, 90, 0));
        rcc->SpawnPositions.emplace_back(g->transform());
      }
    });
    SceneManager::LoadScene(name);
    // Two frames let the scene load and the spawner do its work, so callers can look at the car
    // right after Level().
    Frames(2);
  }
  // Null covers two cases, no live spawner and a spawner without a car. Tests that need to tell
  // them apart check Instance() as well.
  static GameObject* Car() { return RCCGameController::Instance() ? RCCGameController::Instance()->currCar.get() : nullptr; }
};

TEST_F(SpawnerTest, QueuedCallbackRunsOnceWithTheCarAndALateOneRunsAtOnce) {
  GameObject* keeper = GameObject::Create("Keeper");
  // Without this the keeper would go away with the current scene when Level() loads, and its
  // queued callback would be purged with it.
  DontDestroyOnLoad(keeper);
  auto* early = keeper->AddComponent<Receiver>();
  early->Listen();
  Level("A", {});
  ASSERT_NE(Car(), nullptr);
  EXPECT_EQ(early->cars, std::vector<GameObject*>{Car()});
  auto* late = keeper->AddComponent<Receiver>();
  late->Listen();
  // The car already exists, so the callback has to run inside Listen() itself; no frame passes in
  // between.
  EXPECT_EQ(late->cars, std::vector<GameObject*>{Car()});
  Frames(5);
  EXPECT_EQ(early->cars.size(), 1u);
}

TEST_F(SpawnerTest, CallbacksOfAnUnloadedLevelNeverReachTheirDestroyedOwner) {
  // The listener belongs to the scene, so the next load destroys it while its callback is still
  // waiting for a spawner.
  SceneManager::Register("NoSpawner", [](Scene&) { GameObject::Create("Listener")->AddComponent<Receiver>()->Listen(); });
  SceneManager::LoadScene("NoSpawner");
  Frames(2);
  EXPECT_EQ(RCCGameController::PendingCallbacks(), 1u);
  SceneManager::Register("Between", [](Scene&) {});
  SceneManager::LoadScene("Between");
  Frames(2);
  EXPECT_EQ(RCCGameController::PendingCallbacks(), 0u);  // purged with its level
  // Had the entry survived, this spawn would call into the destroyed Receiver.
  Level("B", {});
  ASSERT_NE(Car(), nullptr);
  EXPECT_EQ(RCCGameController::PendingCallbacks(), 0u);
}

TEST_F(SpawnerTest, SpawnerOfAnUnloadedLevelCountsAsAbsent) {
  Level("C", {});
  ASSERT_NE(Car(), nullptr);
  SceneManager::Register("Empty", [](Scene&) {});
  SceneManager::LoadScene("Empty");
  Frames(2);
  EXPECT_EQ(RCCGameController::Instance(), nullptr);
  GameObject* keeper = GameObject::Create("Keeper");
  auto* r = keeper->AddComponent<Receiver>();
  // With the old spawner gone there is no car to hand over, so the callback must be queued and not
  // run with a car of the previous level.
  r->Listen();
  EXPECT_TRUE(r->cars.empty());
  EXPECT_EQ(RCCGameController::PendingCallbacks(), 1u);
}

TEST_F(SpawnerTest, PlacementOnTheOnlyPointLiftedOrOnTheSpawnerItself) {
  // A single point leaves no choice, which makes the expected place certain. The point lies at
  // height 0 and the car is expected at 0.5; two frames of free fall cost about a centimetre, well
  // within the tolerance of 0.1.
  Level("One", {{10.f, 0.f, 20.f}});
  ASSERT_NE(Car(), nullptr);
  // Two frames of falling have passed since the placement.
  auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 0.1f; };
  EXPECT_TRUE(near(Car()->transform()->position(), {10.f, 0.5f, 20.f})) << Car()->transform()->position().y;
  EXPECT_LT(Quaternion::Angle(Car()->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 1.f);
  // Without points the car takes the spawner's own position with no lift, so the expected height
  // is 1 and not 1.5.
  Level("None", {});
  EXPECT_TRUE(near(Car()->transform()->position(), {3.f, 1.f, -2.f})) << Car()->transform()->position().y;
}

TEST_F(SpawnerTest, DisabledHealthLeavesTheCarWithoutOneAndTheManagerWithNone) {
  Level("NoHealth", {}, true, true);
  ASSERT_NE(Car(), nullptr);
  EXPECT_EQ(Car()->GetComponent<CarHealth>(), nullptr);
  // The manager is present in this level, so an empty player comes from the missing health
  // component and not from a missing manager.
  EXPECT_FALSE(InGameManager::Instance()->player);
}

TEST_F(SpawnerTest, MissingRecordSpawnsNothingAndKeepsTheQueue) {
  // Index 99 leads to record "PrefabCar 100", which is not registered. The level still loads, and
  // the callback stays queued for a later spawn.
  PlayerPrefs::SetInt("CurrentCar", 99);
  GameObject* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  keeper->AddComponent<Receiver>()->Listen();
  Level("Bad", {});
  EXPECT_EQ(Car(), nullptr);
  EXPECT_TRUE(log.Contains("[RCCGameController] no car description \"PrefabCar 100\""));
  EXPECT_EQ(RCCGameController::PendingCallbacks(), 1u);
}

TEST_F(SpawnerTest, ACarWithoutControllerIsReportedAndStillReachesTheWaitingCallbacks) {
  // An empty prefab: it can be spawned, but has neither a controller nor a health component.
  Resources::RegisterPrefab("Shell", [](GameObject&) {});
  Resources::RegisterRecord<CarTemplateInfos>("PrefabCar 42", [] {
    auto record = std::make_shared<CarTemplateInfos>();
    record->CarInGameName = "Shell";
    return record;
  });
  // Index 41 selects the record "PrefabCar 42" registered above, whose CarInGameName leads to the
  // empty prefab.
  PlayerPrefs::SetInt("CurrentCar", 41);
  GameObject* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  auto* receiver = keeper->AddComponent<Receiver>();
  receiver->Listen();
  Level("Shell", {}, false, true);
  ASSERT_NE(Car(), nullptr);
  EXPECT_TRUE(log.Contains("[RCCGameController] Shell has no CarPhysicsController"));
  EXPECT_EQ(receiver->cars, std::vector<GameObject*>{Car()});
  EXPECT_EQ(RCCGameController::PendingCallbacks(), 0u);
  // Health is not disabled in this level, yet the manager still gets no player from the bare
  // shell.
  EXPECT_FALSE(InGameManager::Instance()->player);
}

TEST_F(SpawnerTest, OnlineMatchGetsNoCarFromTheSpawner) {
  MultiplayerPartyController::SetMode(MultiplayerPartyController::GameMode::Multiplayer);
  Level("Online", {});
  // The mode is static state and is put back so that it does not carry over into later tests.
  MultiplayerPartyController::SetMode(MultiplayerPartyController::GameMode::SinglePlayer);
  EXPECT_EQ(Car(), nullptr);
  // The spawner object itself must be gone, not just its car.
  EXPECT_EQ(GameObject::Find("Spawner"), nullptr);
}

TEST_F(SpawnerTest, SpeedFixSetsTheTorqueAfterTwoSecondsOfGameTime) {
  Level("Fix", {});
  GameObject::Create("SpeedFix")->AddComponent<SpeedFix>();
  auto* ctrl = RCCGameController::Instance()->GetCurrCarControllerV3();
  const float stats = ctrl->engineTorque;
  Time::SetTimeScale(0.5f);
  engine::Loop::RunFor(3.f);  // 1.5 s of game time
  EXPECT_FLOAT_EQ(ctrl->engineTorque, stats);
  // Another 1.5 s at half speed adds 0.75 s, so 2.25 s of game time have passed and the delay of 2
  // s is over. A timer on real time would already have fired before the check above.
  engine::Loop::RunFor(1.5f);
  EXPECT_FLOAT_EQ(ctrl->engineTorque, 3333.f);
}

TEST_F(SpawnerTest, SpawnPointListsByKind) {
  auto* proxy = GameObject::Create("Points")->AddComponent<SpawnPointProxy>();
  Transform* a = GameObject::Create("P")->transform();
  Transform* b = GameObject::Create("B")->transform();
  Transform* m = GameObject::Create("M")->transform();
  // Each list gets a transform of its own, so returning the wrong list shows up as a different
  // pointer.
  proxy->playerSpawnPosition.emplace_back(a);
  proxy->botSpawnPosition.emplace_back(b);
  proxy->multiplayerSpawnPosition.emplace_back(m);
  EXPECT_EQ(proxy->GetSpawnPosition(SpawnPositionType::SinglePlayer).front().get(), a);
  EXPECT_EQ(proxy->GetSpawnPosition(SpawnPositionType::Bots).front().get(), b);
  EXPECT_EQ(proxy->GetSpawnPosition(SpawnPositionType::Multiplayer).front().get(), m);
}

}  // namespace
