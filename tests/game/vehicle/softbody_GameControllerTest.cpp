/*
 * Runs the game controller in small scenes and checks which car it gives the player, how it moves
 * on to the next one, and how it handles time scale and scene restarts. A controller is added to a
 * scene with or without cars, and a frame or two lets it start before anything is read from it.
 * Scenes that have to be reloaded are registered as builder functions, so a restart creates their
 * objects afresh. Input is simulated by setting keys and axes between frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Screen.h"
#include "engine/vehicle/secondpackage/SoundService.h"
#include "engine/vehicle/secondpackage/VehicleSettings.h"
#include "game/vehicle/softbody/GameController.h"
#include "tests/game/vehicle/softbody_TestCar.h"
#include "tests/support/EngineTest.h"

namespace softbody_test {
namespace {

// Keeps each body it is given and not just the latest, so a car announced twice would show up in
// the count.
struct RaceDouble : FallCarsRaceLink {
  std::vector<Rigidbody*> players;
  Rigidbody* player = nullptr;
  void AddPlayerCar(Rigidbody* body) override {
    players.push_back(body);
    player = body;
  }
};
struct DerbyDouble : DerbyLink {
  Rigidbody* player = nullptr;
  void SetPlayerCar(Rigidbody* body) override { player = body; }
};

class SoftBodyGameControllerTest : public engine::test::EngineTest {
 protected:
  // The prefab has to be registered before it can be loaded into the settings. The mobile override
  // is switched off so that the desktop player is used whatever machine runs the test.
  void SetUp() override {
    EngineTest::SetUp();
    auto settings = sp::VehicleSettings::Get();
    settings->MobilePlatformOverride = false;
    Resources::RegisterPrefab("Hatch", [](GameObject& root) {
      BuildTestCarOn(&root, true);
    });
    settings->AvailableVehicles = {std::static_pointer_cast<const Prefab>(Resources::Load<Prefab>("Hatch"))};
  }
  // At y = 0.6 the wheels start clear of the ground. With the suspension fully out their lowest
  // point is 0.6 + 0.1 - 0.2 - 0.35 = 0.15 m above it, so the car drops a little and settles.
  static sp::CarController* SceneCar(const std::string& name, float x) {
    return BuildTestCar(name, {x, 0.6f, 0}, true).car;
  }
};

TEST_F(SoftBodyGameControllerTest, EmptySceneGetsTheFirstAvailableCarOnTheRespawnPointAndItDrives) {
  Ground();
  GameObject* spawn = GameObject::Create("Spawn");
  spawn->SetTag("Respawn");
  // Turned by 90 degrees, a car that faces +z heads along +x. Driving off from x = 10 therefore
  // shows that the spawn point's rotation was taken over along with its position.
  spawn->transform()->SetPositionAndRotation({10, 0.6f, 5}, Quaternion::Euler(0, 90, 0));
  auto* race = GameObject::Create("Race")->AddComponent<RaceDouble>();
  auto* derby = GameObject::Create("Derby")->AddComponent<DerbyDouble>();
  auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
  Frames(1);

  ASSERT_TRUE(gc->PlayerCar1);
  sp::CarController* car = gc->PlayerCar1.get();
  EXPECT_EQ(car->gameObject()->name(), "Hatch(Clone)");
  EXPECT_EQ(gc->AllCars.size(), 1u);
  EXPECT_EQ(gc->AllVehicles.size(), 1u);
  // The tolerance leaves room for the small drop during the first frame.
  EXPECT_NEAR((car->transform()->position() - Vector3(10, 0.6f, 5)).magnitude(), 0.f, 0.05f);
  ASSERT_TRUE(gc->Player1);
  EXPECT_EQ(gc->Player1->gameObject()->name(), "PlayerController_Hatch(Clone)");
  EXPECT_TRUE(log.Contains("Player for Hatch(Clone) is initialized"));
  EXPECT_EQ(gc->Player1->vehicle(), car);
  EXPECT_NE(car->GetComponent<AudioListener>(), nullptr);
  EXPECT_EQ(Screen::sleepTimeout(), -1);
  // Exactly one announcement is expected for the one player car.
  ASSERT_EQ(race->players.size(), 1u);
  EXPECT_EQ(race->players[0], car->RB.get());
  EXPECT_EQ(derby->player, car->RB.get());

  // The desktop template reads the keyboard axes: full throttle drives the car along its heading (+x).
  Input::SetAxis("Vertical", 1.f);
  // The car has to pass x = 14, at least 4 m from its start, and still be moving faster than 10,
  // so a car that merely rolls or slides would fail.
  Frames(120);
  EXPECT_GT(car->transform()->position().x, 14.f);
  EXPECT_GT(car->speed(), 10.f);
}

// The cars are expected in the order A, B, C, and a step past C returns to A. One player
// controller is handed from car to car instead of being rebuilt.
TEST_F(SoftBodyGameControllerTest, SceneCarsAreCollectedAndNextCarWrapsAround) {
  Ground();
  sp::CarController* a = SceneCar("A", 0);
  sp::CarController* b = SceneCar("B", 10);
  sp::CarController* c = SceneCar("C", 20);
  auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
  Frames(1);
  ASSERT_EQ(gc->AllCars.size(), 3u);
  EXPECT_EQ(gc->PlayerCar1.get(), a);
  sp::PlayerController* player = gc->Player1.get();

  gc->SetNextCar();
  EXPECT_EQ(gc->PlayerCar1.get(), b);
  EXPECT_EQ(gc->Player1.get(), player);  // the same controller takes the next car
  EXPECT_EQ(player->vehicle(), b);
  gc->SetNextCar();
  EXPECT_EQ(gc->PlayerCar1.get(), c);
  gc->SetNextCar();
  EXPECT_EQ(gc->PlayerCar1.get(), a);
  // A frame passes before the listeners are checked, so those removed during the changes are gone.
  // Just the current car may keep one.
  Frames(1);
  EXPECT_EQ(b->GetComponent<AudioListener>(), nullptr);
  EXPECT_EQ(c->GetComponent<AudioListener>(), nullptr);
  EXPECT_NE(a->GetComponent<AudioListener>(), nullptr);
  // The keyboard's next-car key does the same.
  Input::SetKey(KeyCode::N, true);
  Frames(1);
  Input::SetKey(KeyCode::N, false);
  EXPECT_EQ(gc->PlayerCar1.get(), b);
}

// A player controller that the scene assigns beforehand must be kept, renamed after its car and
// connected to the keyboard in the same way as one the game controller makes itself.
TEST_F(SoftBodyGameControllerTest, KeyboardReachesAPlayerControllerPresetInTheScene) {
  int loads = 0;
  SceneManager::Register("Preset", [](Scene&) {
    Ground();
    SceneCar("A", 0);
    SceneCar("B", 10);
    auto* preset = GameObject::Create("PresetPlayer")->AddComponent<sp::PlayerController>();
    // Player1 is set right after the component is added, before a frame has run, so the controller
    // already finds it when it starts.
    GameObject::Create("GameController")->AddComponent<GameController>()->Player1 = preset;
  });
  // The handler is added before the first load, so that load counts as 1 and the restart key makes
  // it 2.
  SceneManager::sceneLoaded().Add([&](Scene&) { ++loads; });
  SceneManager::LoadScene("Preset");
  Frames(2);
  GameController* gc = GameController::Instance();
  ASSERT_NE(gc, nullptr);
  sp::PlayerController* preset = gc->Player1.get();
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(preset->gameObject()->name(), "PlayerController_A");
  // The second frame with the key up matters: without it, pressing the same key twice in a row
  // would look like one long press.
  auto press = [this](KeyCode key) {
    Input::SetKey(key, true);
    Frames(1);
    Input::SetKey(key, false);
    Frames(1);
  };
  press(KeyCode::N);
  ASSERT_EQ(gc->PlayerCar1->gameObject()->name(), "B");
  EXPECT_EQ(gc->Player1.get(), preset);
  EXPECT_EQ(preset->vehicle(), gc->PlayerCar1.get());
  // With two cars a doubled listener would go from B to A and back to B in a single press, so
  // ending on A proves there is just one.
  press(KeyCode::N);  // still one listener after the car changed: one press, one step
  EXPECT_EQ(gc->PlayerCar1->gameObject()->name(), "A");
  press(KeyCode::Alpha0);
  EXPECT_NEAR(Time::timeScale(), 1.1f, 1e-5f);
  press(KeyCode::Alpha9);
  EXPECT_NEAR(Time::timeScale(), 1.f, 1e-5f);
  press(KeyCode::R);
  // The restart replaces the scene's objects, so the pointers taken above are not used any more
  // and only the load count is checked.
  EXPECT_EQ(loads, 2);
}

TEST_F(SoftBodyGameControllerTest, TimeScaleStaysWithinItsLimitsAndTheLabelShowsOnlyOffOne) {
  auto* label = GameObject::Create("TimeScale")->AddComponent<Text>();
  auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
  gc->TimeScaleText = label;
  Frames(1);
  EXPECT_FALSE(label->gameObject()->activeSelf());
  struct Step {
    float delta, scale;
    bool shown;
  };
  // The steps build on each other, starting from 1, so their order matters. Adding 0.5 to 2 stays
  // at 2, and taking 0.5 from 0.5 stops at 0.1 instead of reaching 0. The label is hidden only
  // where the scale is back at 1.
  const Step steps[] = {{0.5f, 1.5f, true}, {0.5f, 2.f, true},  {0.5f, 2.f, true}, {-1.f, 1.f, false},
                        {-0.5f, 0.5f, true}, {-0.5f, 0.1f, true}, {-0.5f, 0.1f, true}};
  for (const Step& s : steps) {
    gc->ChangeTimeScale(s.delta);
    EXPECT_NEAR(Time::timeScale(), s.scale, 1e-5f);
    EXPECT_EQ(label->gameObject()->activeSelf(), s.shown);
    EXPECT_NEAR(sp::SoundService::timeScale(), s.scale, 1e-5f);
  }
  // Continues from the lower limit: 0.1 + 0.4 gives 0.5, shown with one decimal.
  gc->ChangeTimeScale(0.4f);
  EXPECT_EQ(label->text(), "Time scale: 0.5");
}

TEST_F(SoftBodyGameControllerTest, SecondControllerRemovesItselfAndRestartReloadsTheScene) {
  int loads = 0;
  SceneManager::Register("Arena", [](Scene&) { GameObject::Create("GameController")->AddComponent<GameController>(); });
  SceneManager::sceneLoaded().Add([&](Scene&) { ++loads; });
  SceneManager::LoadScene("Arena");
  Frames(2);
  GameController* first = GameController::Instance();
  ASSERT_NE(first, nullptr);
  // A second controller has to remove its whole object within a frame and leave the first one as
  // the instance.
  GameObject::Create("Second")->AddComponent<GameController>();
  Frames(1);
  EXPECT_EQ(GameController::Instance(), first);
  EXPECT_EQ(GameObject::Find("Second"), nullptr);

  first->RestartScene();
  Frames(2);
  EXPECT_EQ(loads, 2);
  EXPECT_NE(GameController::Instance(), nullptr);
  // The old pointer is only compared here, never followed, because the restart has removed its
  // object.
  EXPECT_NE(GameController::Instance(), first);
}

TEST_F(SoftBodyGameControllerTest, PresetCarsUnderThePlayerParentAreReplacedByTheAvailableCar) {
  Ground();
  Resources::RegisterPrefab("Raised", [](GameObject& root) {
    // The prefab carries its own height, so a copy placed under the parent at y = 0 should stand
    // at 0.6. The check for more than 0.3 relies on this.
    root.transform()->SetLocalPosition({0, 0.6f, 0});
    BuildTestCarOn(&root, true);
  });
  sp::VehicleSettings::Get()->AvailableVehicles = {
      std::static_pointer_cast<const Prefab>(Resources::Load<Prefab>("Raised"))};
  SceneManager::Register("Garage", [](Scene&) {
    GameObject* holder = GameObject::Create("PlayerParent");
    holder->transform()->SetPosition({5, 0, 0});
    sp::CarController* preset = BuildTestCar("Preset", {5, 0.6f, 0}, true).car;
    // The car already stands at the parent's position and keeps its world place when attached.
    // Otherwise the parent's 5 m would be added a second time.
    preset->transform()->SetParent(holder->transform(), true);
    GameObject* g = GameObject::Create("GameController");
    auto* gc = g->AddComponent<GameController>();
    gc->playerParent = holder->transform();
    // The scene lists its own car, yet the controller is expected to remove it and create the
    // available one under the parent. The different name, Raised(Clone), shows which of the two is
    // left.
    gc->AllCars = {preset};
  });
  SceneManager::LoadScene("Garage");
  Frames(2);
  GameController* gc = GameController::Instance();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(GameObject::Find("Preset"), nullptr);
  ASSERT_TRUE(gc->PlayerCar1);
  EXPECT_EQ(gc->PlayerCar1->gameObject()->name(), "Raised(Clone)");
  EXPECT_NEAR(gc->PlayerCar1->transform()->position().x, 5.f, 0.05f);
  EXPECT_GT(gc->PlayerCar1->transform()->position().y, 0.3f);
}

}  // namespace
}  // namespace softbody_test
