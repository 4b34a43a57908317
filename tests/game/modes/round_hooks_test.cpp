// The arena modes hear the car code through its events: the spawned car reaches every mode manager of
// the level, and a car's hit points and wreck reach the display, the derby, the missions and the HUD.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/appflow/WaypointArrow.h"
#include "game/modes/BotHPSlider.h"
#include "game/modes/BotSpawner.h"
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/InGameGUI.h"
#include "game/modes/InGameManager.h"
#include "game/modes/MissionCanvas.h"
#include "game/modes/MissionsContainer.h"
#include "game/modes/missions_checkpoints/CheckPointsContainer.h"
#include "game/modes/missions_checkpoints/MissionController.h"
#include "game/modes/PlayerScript.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/carmodels/CarModels.h"
#include "scenes/cars/DamageCar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace {

using namespace engine;

// Fixture for tests with full cars on real ground. Each test puts together just the managers it
// needs and then acts on the cars through CarHealth.
class RoundHooksTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::cars::RegisterCarResources();
    engine::test::Ground(400.f);
  }
  // A car standing at `at`: the player's (tagged "Player", with its mark) or a computer car ("AI").
  static CarHealth* Car(const std::string& name, Vector3 at, bool player) {
    scenes::cars::CarOptions o;
    o.tag = player ? "Player" : "AI";
    o.withPlayerScript = player;
    // The options are captured by value because the builder is kept with the prefab and runs at
    // Instantiate. Each call registers its name again, so a repeated name such as "Bot" gets the
    // options of the latest call.
    Resources::RegisterPrefab(name, [o](GameObject& root) {
      scenes::cars::BuildCar(root, o, [](GameObject& car) -> engine::CarController* {
        auto* c = car.AddComponent<CarPhysicsController>();
        // The car only has to stand and take damage, so its engine is not started on waking.
        c->runEngineAtAwake = false;
        return c;
      });
    });
    GameObject* car = Instantiate(Resources::Load<Prefab>(name), at, Quaternion::identity);
    Frames(2);  // hit points set at start
    return car->GetComponent<CarHealth>();
  }
  // The component is added to an active object, so it wakes before the caller can set any field.
  // Callers may only set fields here that are read later.
  template <class T>
  static T* Manager(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
  }
};

TEST_F(RoundHooksTest, TheSpawnedCarIsTakenByEveryModeManagerOfTheLevel) {
  scenes::carmodels::RegisterCarModels();
  // The managers are created ahead of the spawner, so they are all present when the car appears.
  SceneManager::Register("Arena", [](Scene&) {
    Manager<DerbyManager>("Derby");
    Manager<ChallengeManagerIngame>("Challenge");
    Manager<InGameManager>("Manager");
    Manager<InGameGUI>("Gui");
    GameObject::Create("Spawner")->AddComponent<RCCGameController>();
  });
  SceneManager::LoadScene("Arena");
  // These frames let the scene load and the spawner bring out its car before the test asks for it.
  Frames(3);
  CarPhysicsController* car = RCCGameController::Instance()->GetCurrCarControllerV3();
  ASSERT_NE(car, nullptr);
  auto* health = car->GetComponent<CarHealth>();
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(DerbyManager::Instance()->player.get(), car->rigid.get());
  EXPECT_EQ(InGameManager::Instance()->player.get(), health);
  EXPECT_EQ(InGameGUI::Instance()->player.get(), car);
  EXPECT_EQ(car->gameObject()->GetComponents<PlayerScript>().size(), 2u) << "one mark from the derby, one from the challenge";
  EXPECT_NE(car->gameObject()->tag(), "AI");

  // The player's hit points reach the manager's display from the car's start on.
  EXPECT_FLOAT_EQ(InGameManager::Instance()->maxHealth, health->originalCarHP());
  EXPECT_FLOAT_EQ(InGameManager::Instance()->hpP, 1.f);
  health->DamageCar(10.f, nullptr, false);
  // The expected share is worked out from the car's own hit points, so the check does not depend
  // on how much of the 10 is really taken off.
  EXPECT_FLOAT_EQ(InGameManager::Instance()->hpP, health->CarHp() / health->originalCarHP());
  EXPECT_LT(InGameManager::Instance()->hpP, 1.f);
}

TEST_F(RoundHooksTest, AWreckedComputerCarLeavesTheDerbyAndHidesTheGameOverObjects) {
  engine::PlayerPrefs::SetInt("IsDerby", 1);
  auto* derby = Manager<DerbyManager>("Derby");
  auto* spawner = Manager<BotSpawner>("Bots");
  auto* canvas = Manager<MissionCanvas>("Missions");
  GameObject* gameOver = GameObject::Create("GameOverThing");
  canvas->Things2HideAtGameOver.emplace_back(gameOver);
  CarHealth* first = Car("Bot1", {0, 0.6f, 0}, false);
  // Ten units from the first car, so the two do not touch and only the explicit calls damage them.
  CarHealth* second = Car("Bot2", {10, 0.6f, 0}, false);
  // Both bodies go into the spawner's list before StartGame, because the derby counts its living
  // bots from there.
  spawner->bots.emplace_back(first->GetComponent<Rigidbody>());
  spawner->bots.emplace_back(second->GetComponent<Rigidbody>());
  derby->StartGame();
  ASSERT_NE(first->CarHealthSlider.get(), nullptr) << "the bar over a computer car";

  first->DamageCar(10.f, nullptr, false);
  // The bar holds the share of hit points left, between 0 and 1, and not the points themselves.
  // Plain damage moves the bar but must leave the game-over objects showing.
  EXPECT_FLOAT_EQ(dynamic_cast<BotHPSlider*>(first->CarHealthSlider.get())->value, first->CarHp() / first->originalCarHP());
  EXPECT_TRUE(gameOver->activeSelf());
  first->WreckCar();
  // The alive list goes from two to one and the round runs on. The second wreck empties it, which
  // ends the round as a win.
  EXPECT_EQ(derby->aliveBots.size(), 1u);
  EXPECT_TRUE(derby->isGame);
  EXPECT_FALSE(gameOver->activeSelf());
  second->WreckCar();
  EXPECT_TRUE(derby->aliveBots.empty());
  EXPECT_FALSE(derby->isGame) << "won";
}

// The HUD locks in both passes. The arrow is the difference: it disappears with a mission running
// and stays without one.
TEST_F(RoundHooksTest, AWreckedPlayerCarLocksTheHudAndHidesTheArrowOnlyDuringAMission) {
  for (bool inMission : {false, true}) {
    SCOPED_TRACE(inMission ? "mission running" : "no mission");
    SceneManager::Register("Round", [](Scene&) {});
    // Loading a new scene clears away the objects of the pass before, so its managers and car
    // cannot answer in this one. The ground goes too and is laid again below.
    SceneManager::LoadScene("Round");
    Frames(1);
    engine::test::Ground(400.f);
    auto* gui = Manager<InGameGUI>("Gui");
    gui->hudLock = GameObject::Create("HudLock");
    gui->hudLock->SetActive(false);
    auto* missions = Manager<MissionsContainer>("Missions");
    if (inMission) {
      // A mission of a start and a finish, past its three-second countdown.
      GameObject* m = GameObject::Create("Mission", missions->transform());
      // The points are made before CheckPointsContainer is added, so its children are there when
      // it wakes.
      for (float z : {0.f, 50.f}) GameObject::Create("Point", m->transform())->transform()->SetPosition({0, 0, z});
      m->AddComponent<CheckPointsContainer>();
      auto* mission = m->AddComponent<MissionController>();
      missions->CurrentMissionController = mission;
      mission->StartMission();
      // 200 frames of 1/60 s are about 3.3 s, just over the countdown. Before it ends the mission
      // would not yet count as in progress.
      Frames(200);
      ASSERT_TRUE(missions->IsMissionInProgress());
    }
    auto* arrow = Manager<WaypointArrow>("Arrow");
    // Assigned before the wreck, which is when the arrow's object has to be hidden or left alone.
    arrow->arrow = GameObject::Create("ArrowImage");
    CarHealth* player = Car("Player", {0, 0.6f, 0}, true);
    player->WreckCar();
    EXPECT_TRUE(gui->hudLock->activeSelf());
    EXPECT_EQ(arrow->arrow->activeSelf(), !inMission);
  }
}

TEST_F(RoundHooksTest, AComputerCarsDeathViewKeepsSlowMotionOnlyOnceEveryBotIsWrecked) {
  for (bool allCrashed : {false, true}) {
    SCOPED_TRACE(allCrashed ? "every bot wrecked" : "bots left");
    SceneManager::Register("Round", [](Scene&) {});
    SceneManager::LoadScene("Round");
    Frames(1);
    engine::test::Ground(400.f);
    // The flag is set by hand, so the case needs one bot and no real series of wrecks.
    Manager<BotSpawner>("Bots")->allBotsCrashed = allCrashed;
    CarHealth* bot = Car("Bot", {0, 0.6f, 0}, false);
    bot->WreckCar();
    // The wreck starts slow motion at 0.4 in both passes. They part only when the view ends.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
    // About 3.3 s pass in real time but only some 1.3 s in game time at 0.4, so a view timed by
    // the game clock would still be running here.
    Frames(200);  // past the view's 3 s of real time
    EXPECT_FLOAT_EQ(Time::timeScale(), allCrashed ? 0.4f : 1.f);
    // The last pass leaves the scale at 0.4, so it is put back to normal before the test ends.
    Time::SetTimeScale(1.f);
  }
}

}  // namespace
