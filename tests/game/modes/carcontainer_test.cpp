/*
 * Checks how a level takes charge of its player car. A container is made switched off, given a car
 * and options, and switched on, which places the car, points the chase camera at it and runs the
 * callbacks that wait for a car. The current container and the callback queue are static, so both
 * reach beyond a single container, and the queue even beyond a scene. Callbacks can be bound to an
 * owner and are dropped when it goes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/CarSceneManager.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/modes/trickscore/ScoreCounter.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/cars/DamageCar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace {

using namespace engine;

// Gives each test the car resources and a ground to stand on, with helpers for the car, its
// container and the spawn points.
class CarContainerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::cars::RegisterCarResources();
    engine::test::Ground(400.f);
  }
  static CarPhysicsController* Car(Vector3 at) {
    GameObject* root = GameObject::Create("Sedan");
    root->transform()->SetPosition(at);
    CarPhysicsController* ctrl = nullptr;
    // BuildCar lets the caller add the controller, so the lambda keeps a typed pointer to it for
    // the return value. The capture by reference is sound as the controller is needed before Car
    // returns.
    scenes::cars::BuildCar(*root, {}, [&ctrl](GameObject& g) -> engine::CarController* {
      ctrl = g.AddComponent<CarPhysicsController>();
      return ctrl;
    });
    return ctrl;
  }
  // A container set up as a scene sets it: fields first, then switched on.
  template <class C = CarContainer>
  static C* Container(CarPhysicsController* car, Vector3 at = {}, bool score = false, bool noHealth = false) {
    GameObject* holder = GameObject::Create("CarContainer");
    holder->SetActive(false);
    // The quarter turn differs from the car's own rotation, so a test can see whether the car took
    // the container's pose.
    holder->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, 90, 0));
    auto* c = holder->AddComponent<C>();
    c->currCarControllerV3 = car;
    c->AddScoreCounter = score;
    c->DisableCarHealth = noHealth;
    holder->SetActive(true);
    return c;
  }
  static std::vector<Transform*> SpawnPoints(int n) {
    auto* proxy = GameObject::Create("SpawnPoints")->AddComponent<SpawnPointProxy>();
    std::vector<Transform*> out;
    for (int i = 0; i < n; ++i) {
      GameObject* p = GameObject::Create("Spawn" + std::to_string(i));
      // Points stand at x = 20, 40, 60 and so on, each turned 30 degrees further, so no two share
      // a pose.
      p->transform()->SetPositionAndRotation({20.f * static_cast<float>(i + 1), 1, 50}, Quaternion::Euler(0, 30.f * i, 0));
      proxy->playerSpawnPosition.emplace_back(p->transform());
      out.push_back(p->transform());
    }
    return out;
  }
};

TEST_F(CarContainerTest, TakesTheLevelsCarOntoARandomSpawnPointWithTheLevelsOptions) {
  struct Case {
    bool score, noHealth;
  } cases[] = {{false, false}, {true, true}};
  auto points = SpawnPoints(3);
  // Both rounds run in one scene, so the second container is made while the first still exists and
  // has to take over Instance.
  for (const Case& c : cases) {
    CarPhysicsController* car = Car({0, 1, 0});
    // The car starts switched off, so finding it active later shows that the container switched it
    // on.
    car->gameObject()->SetActive(false);
    CarContainer* container = Container(car, {}, c.score, c.noHealth);
    Frames(1);
    ASSERT_EQ(CarContainer::Instance.get(), container) << "the newest container wins";
    ASSERT_EQ(container->currCar.get(), car->gameObject());
    EXPECT_FALSE(container->CarIsSpawning());
    EXPECT_TRUE(car->gameObject()->activeSelf());
    bool onAPoint = false;
    // The points are 20 apart and the car began more than 50 away from the nearest, so a distance
    // under 0.5 means it was moved to one of them. The tolerance leaves room for the frame of
    // physics.
    for (Transform* p : points) onAPoint |= Vector3::Distance(car->transform()->position(), p->position()) < 0.5f;
    EXPECT_TRUE(onAPoint) << "at " << car->transform()->position().x;
    EXPECT_EQ(car->GetComponent<ScoreCounter>() != nullptr, c.score);
    // Reads as "health is missing exactly when the option asks for it"; the line above does the
    // same for the score counter, with the sense reversed.
    EXPECT_EQ(car->GetComponent<CarHealth>() == nullptr, c.noHealth);
    EXPECT_EQ(CarSceneManager::activePlayerVehicle(), car);
  }
}

TEST_F(CarContainerTest, WithoutSpawnPointsTheCarTakesTheContainersPose) {
  CarPhysicsController* car = Car({0, 1, 0});
  Container(car, {5, 1, 7});
  // No frame has run, so the pose has to be set while the container is switched on, before gravity
  // can move the car.
  EXPECT_LT(Vector3::Distance(car->transform()->position(), {5, 1, 7}), 0.01f);
  EXPECT_LT(Quaternion::Angle(car->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0.1f);
}

TEST_F(CarContainerTest, PointsTheChaseCameraAtTheCar) {
  // The camera exists before the container, which has to find it in the scene, as nothing here
  // connects the two.
  auto* cam = GameObject::Create("Camera")->AddComponent<VehicleCameraController>();
  CarPhysicsController* car = Car({0, 1, 0});
  Container(car);
  EXPECT_EQ(cam->target.get(), car->transform());
  EXPECT_EQ(cam->_playerCarController.get(), car);
}

TEST_F(CarContainerTest, WaitingCallbacksRunOnceWhenTheCarIsSetUpAndNeverForAGoneOwner) {
  int early = 0, gone = 0, late = 0;
  CarContainer::AddOnSpawnCallback([&early] { ++early; });
  GameObject* owner = GameObject::Create("Listener");
  auto* listener = owner->AddComponent<Component>();
  // The second argument is the owner that the callback's life depends on. The callback above has
  // none and waits as long as it takes.
  CarContainer::AddOnSpawnCallback([&gone] { ++gone; }, listener);
  Destroy(owner);
  // Lets the destruction finish before a car appears.
  Frames(1);
  EXPECT_EQ(early, 0) << "no container yet: queued, not lost";

  CarContainer* first = Container(Car({0, 1, 0}));
  EXPECT_EQ(early, 1);
  EXPECT_EQ(gone, 0) << "its owner is gone";
  CarContainer::AddOnSpawnCallback([&late] { ++late; });
  EXPECT_EQ(late, 1) << "a car is held: at once";

  // The first container is removed so that the later car is set up from a clean start, with no
  // container holding a car.
  Destroy(first->gameObject());
  Frames(1);
  Container(Car({10, 1, 0}));
  EXPECT_EQ(early, 1) << "not again for a later car";
  // Zero also covers the callback whose owner went: it was taken out of the queue, not left
  // waiting.
  EXPECT_EQ(CarContainer::PendingSpawnCallbacks(), 0u);
}

TEST_F(CarContainerTest, CallbacksQueuedInOneSceneReachTheNextScenesCarOnlyWhileTheirOwnerLives) {
  int kept = 0, dropped = 0;
  SceneManager::Register("NoCar", [&](Scene&) {
    // The listener belongs to this scene and is destroyed when the next one loads, which ends its
    // callback.
    auto* listener = GameObject::Create("Hud")->AddComponent<Component>();
    CarContainer::AddOnSpawnCallback([&dropped] { ++dropped; }, listener);
    CarContainer::AddOnSpawnCallback([&kept] { ++kept; });
  });
  SceneManager::Register("WithCar", [](Scene&) {
    engine::test::Ground(100.f);
    CarPhysicsController* car = Car({0, 1, 0});
    GameObject::Create("CarContainer")->AddComponent<CarContainer>()->currCarControllerV3 = car;
  });
  ASSERT_TRUE(SceneManager::LoadScene("NoCar"));
  Frames(2);
  ASSERT_TRUE(SceneManager::LoadScene("WithCar"));
  Frames(2);
  ASSERT_TRUE(CarContainer::Instance && CarContainer::Instance->currCar);
  // Exactly one run shows that the queue outlived the scene change and was emptied afterwards.
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(dropped, 0) << "the HUD that asked went with its scene";
}

// Records the name it is asked to spawn, then sets the car up as the base does.
class RecordingContainer : public CarContainer {
 public:
  // Static, so the test can read the name without a pointer to the container of the current round.
  static inline std::string asked;
 protected:
  // Hands on the base's own task, so the caller waits for the same work as with a plain container.
  engine::Task<> SpawnCar(std::string carName) override {
    asked = carName;
    return CarContainer::SpawnCar(carName);
  }
};

TEST_F(CarContainerTest, AsksForTheTestDriveCarDuringATestDrive) {
  struct Case {
    bool testDrive;
    const char* expected;
  } cases[] = {{true, "HORNET"}, {false, "KNIGHT"}};
  // Both names are stored before the loop, so the test drive flag alone decides which is asked
  // for.
  GameData::SetPlayerCar("KNIGHT");
  GameData::SetTestDriveCar("HORNET");
  for (const Case& c : cases) {
    GameData::SetIsTestDrive(c.testDrive);
    CarPhysicsController* car = Car({0, 1, 0});
    Container<RecordingContainer>(car);
    EXPECT_EQ(RecordingContainer::asked, c.expected);
    EXPECT_EQ(CarContainer::Instance->currCar.get(), car->gameObject()) << "the base ignores the name";
  }
}

TEST_F(CarContainerTest, AContainerWithoutACarSaysSoAndKeepsSpawning) {
  CarContainer* c = Container(nullptr);
  // The container stays in its spawning state without a car, so the callback added below has to
  // wait instead of running at once.
  EXPECT_TRUE(c->CarIsSpawning());
  EXPECT_TRUE(log.Contains("[CarContainer] no car set in the scene"));
  int ran = 0;
  // Bound to the container, so the wait ends with the scene instead of outliving `ran`.
  CarContainer::AddOnSpawnCallback([&ran] { ++ran; }, c);
  EXPECT_EQ(ran, 0);
}

}  // namespace
