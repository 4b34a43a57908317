/*
 * Runs the arena scene as a whole: stored preferences choose a car, the spawner builds it, and the
 * managers, touch buttons and chase camera are checked against that one instance. Tests write
 * their preferences first, then call Load, because the spawn reads them. After that they step time
 * and look at the car through the spawner, which is the shared entry point. An unexpected error in
 * the log fails a test at its end, even when its own checks pass.
 */
#include <gtest/gtest.h>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/CarSceneManager.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/InGameManager.h"
#include "game/modes/PlayerScript.h"
#include "game/profile/InGameCurrency.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "engine/ui/PointerEvents.h"
#include "game/vehicle/gamemode/CarTemplateInfos.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/dummy/CarManeken.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/carmodels/ArenaTestScene.h"
#include "scenes/carmodels/CarModels.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using scenes::carmodels::ArenaTestLayout;

namespace {

class ArenaTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::carmodels::RegisterArenaTestScene();
  }
  void TearDown() override {
    for (const auto& e : log.entries()) {
      // The health logs its first maximum as "modified!" by design.
      if ((e.type == LogType::Exception || e.type == LogType::Error) && e.message != "modified!") ADD_FAILURE() << e.message;
    }
    EngineTest::TearDown();
  }
  static void Load() {
    // The scene gets two frames to start its objects, so the tests can use the spawned car
    // straight after Load.
    SceneManager::LoadScene(scenes::carmodels::kArenaTestScene);
    Frames(2);
  }
  static RCCGameController* Spawner() { return RCCGameController::Instance(); }
  // Gives null without a spawner, so a test can assert on the car instead of crashing here.
  static GameObject* Car() { return Spawner() ? Spawner()->currCar.get() : nullptr; }
  static MobileButtons* Buttons() { return FindObjectOfType<MobileButtons>(); }
  static VehicleCameraController* Chase() { return VehicleCameraController::Instance(); }
  // Sets the pressed state directly, with no pointer event; the control's value then has to build
  // up over the following frames.
  static void Press(CarTouchControl* c, bool on) { c->pressing = on; }
};

TEST_F(ArenaTest, EveryCarOfTheTableHasADistinctModelAndARecord) {
  const auto& cars = GameConstants::Cars();
  const auto& specs = scenes::carmodels::Specs();
  // Must hold before the loop, which uses one index for both tables.
  ASSERT_EQ(specs.size(), cars.size());
  for (size_t i = 0; i < cars.size(); ++i) {
    EXPECT_EQ(specs[i].id, cars[i].carName);
    // Record names count from 1 while the table counts from 0, so index 2 loads "PrefabCar 3".
    auto record = Resources::Load<CarTemplateInfos>("PrefabCar " + std::to_string(i + 1));
    ASSERT_TRUE(record) << i;
    EXPECT_EQ(record->CarInGameName, cars[i].carName);
    EXPECT_TRUE(Resources::Load<Prefab>(record->CarInGameName));
    // Compares only with earlier cars, which covers each pair once. Two cars may share a paint or
    // a shape, but not both.
    for (size_t j = 0; j < i; ++j) {
      const bool samePaint = specs[i].paint == specs[j].paint;
      const bool sameShape = specs[i].proportions == specs[j].proportions;
      EXPECT_FALSE(samePaint && sameShape) << specs[i].id << " looks like " << specs[j].id;
    }
  }
}

TEST_F(ArenaTest, SpawnsTheStoredCarWithItsSkinAndStatsAndHandsItToTheManagers) {
  PlayerPrefs::SetInt("CurrentCar", 2);  // "PrefabCar 3"
  // The skin key uses the car's index and the upgrade key below uses its name; both must mean the
  // same car, index 2 being L08.
  PlayerPrefs::SetInt("Car2_Skin", 1);
  PlayerPrefs::SetInt("car_L08_upgrade_engine_level_installed", 5);
  Load();
  GameObject* car = Car();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->name(), "L08");
  EXPECT_TRUE(car->CompareTag("Player"));

  auto material = car->GetComponent<DisassembleManager>()->BodyProgDamageMaterial;
  EXPECT_EQ(material->GetTexture("_MainTex"), "L08_skin1");
  EXPECT_EQ(material->GetColor("_ColorPaint"), (Color{0.95f, 0.95f, 0.95f, 1.f}));

  auto* ctrl = Spawner()->GetCurrCarControllerV3();
  ASSERT_NE(ctrl, nullptr);
  // Works out as 150 * 0.8 * 1.2 = 144.
  EXPECT_FLOAT_EQ(ctrl->maxspeed, 150.f * 0.8f * 1.2f);  // engine level 5 of an original 150
  // Works out as 80 * 0.6 * 0.5 = 24.
  EXPECT_FLOAT_EQ(car->GetComponent<CarHealth>()->originalCarHP(), 80.f * 0.6f * 0.5f);
  EXPECT_TRUE(ctrl->canControl);
  // Two frames after the load the engine may still be starting, so either state passes.
  EXPECT_TRUE(ctrl->engineRunning || ctrl->engineStarting);

  const Vector3 p = car->transform()->position();
  // Accepts a spawn on either side, at x = 6 or x = -6, within half a unit.
  EXPECT_TRUE(std::abs(std::abs(p.x) - 6.f) < 0.5f) << p.x;
  EXPECT_NE(car->GetComponent<PlayerScript>(), nullptr);
  // These checks compare pointers, so a manager holding another car or a second copy of the
  // component fails.
  EXPECT_EQ(InGameManager::Instance()->player.get(), car->GetComponent<CarHealth>());
  EXPECT_EQ(DerbyManager::Instance()->player.get(), ctrl->rigid.get());
  EXPECT_EQ(Buttons()->_playerCarController.get(), ctrl);
  EXPECT_EQ(Chase()->_playerCarController.get(), ctrl);
}

TEST_F(ArenaTest, ACoinRepairRestoresTheSpawnedCar) {
  PlayerPrefs::SetInt("shopcurrency", 1000);
  Load();
  auto* wallet = GameObject::Create("Wallet")->AddComponent<InGameCurrency>();
  GameObject* car = Car();
  ASSERT_NE(car, nullptr);
  auto* health = car->GetComponent<CarHealth>();
  auto* ctrl = Spawner()->GetCurrCarControllerV3();
  // Half the health is taken so that the car is damaged but not wrecked when the repair comes.
  health->DamageCar(health->originalCarHP() / 2, nullptr, false);
  ctrl->NoS = 1.f;
  ASSERT_LT(health->CarHp(), health->originalCarHP());
  wallet->RestoreForCoins();
  // The repair costs 300 of the 1000 coins stored before the load.
  EXPECT_EQ(wallet->currency, 700);
  EXPECT_FLOAT_EQ(health->CarHp(), health->originalCarHP());
  EXPECT_FLOAT_EQ(ctrl->NoS, ctrl->NoSFull);
  // Without a spawner there is no car to repair.
  engine::Destroy(Spawner()->gameObject());
  // The frame lets the destruction of the spawner take effect before the link is read.
  Frames(1);
  EXPECT_EQ(ArenaLinks::CurrentCar(), nullptr);
}

TEST_F(ArenaTest, WithNoStoredCarTheFirstRecordIsSpawned) {
  Load();
  ASSERT_NE(Car(), nullptr);
  EXPECT_EQ(Car()->name(), GameConstants::Cars().front().carName);
}

TEST_F(ArenaTest, DrivingButtonsDriveTheCarAndTheCameraFollowsFromBehind) {
  Load();
  auto* ctrl = Spawner()->GetCurrCarControllerV3();
  ASSERT_NE(ctrl, nullptr);
  // The start position is taken after the car has had time to settle, so movement from the spawn
  // is not mistaken for driving.
  engine::Loop::RunFor(1.5f);
  const Vector3 start = ctrl->transform()->position();
  Press(Buttons()->gasButton.get(), true);
  engine::Loop::RunFor(3.f);
  EXPECT_FLOAT_EQ(ctrl->gasInput, 1.f);
  EXPECT_FLOAT_EQ(ctrl->boostInput, 1.f);
  const Vector3 moved = ctrl->transform()->position() - start;
  // Projects the path on the car's nose, so sliding sideways or rolling backwards does not count
  // as driving.
  EXPECT_GT(Vector3::Dot(moved, ctrl->transform()->forward()), 5.f);
  EXPECT_GT(ctrl->speed, 10.f);

  Press(Buttons()->rightButton.get(), true);
  Frames(30);
  EXPECT_FLOAT_EQ(ctrl->steerInput, 1.f);
  Press(Buttons()->rightButton.get(), false);
  // Gives the steering time to return before the camera is judged against the car's heading.
  Frames(30);

  // The follow view stands behind the car, above it, looking at it.
  Transform* cam = Chase()->transform();
  Vector3 toCam = cam->position() - ctrl->transform()->position();
  // A negative product means behind: the camera must be more than 2 units back along the car's
  // forward axis.
  EXPECT_LT(Vector3::Dot(toCam, ctrl->transform()->forward()), -2.f);
  EXPECT_GT(toCam.y, 0.5f);
  Vector3 look = (ctrl->transform()->position() - cam->position()).normalized();
  // 0.9 allows about 26 degrees between the view direction and the line to the car.
  EXPECT_GT(Vector3::Dot(look, cam->forward()), 0.9f);
}

TEST_F(ArenaTest, CameraOrbitsOnDragAndReturnsThreeSecondsAfterTheLastDrag) {
  Load();
  engine::Loop::RunFor(2.f);
  VehicleCameraController* chase = Chase();
  auto* ctrl = Spawner()->GetCurrCarControllerV3();
  // Measured relative to the car, so a rolling car does not pass for a camera that orbits.
  const Vector3 before = chase->transform()->position() - ctrl->transform()->position();
  PointerEventData e;
  // The same event is sent ten times, so the drag adds up to 2000 units sideways.
  e.delta = {200.f, 0.f};
  chase->BeginDrag(&e);
  for (int i = 0; i < 10; ++i) {
    chase->OnDrag(&e);
    Frames(1);
  }
  EXPECT_EQ(chase->mode, VehicleCameraController::Mode::Drag);
  const Vector3 after = chase->transform()->position() - ctrl->transform()->position();
  // Height is dropped to compare directions on the ground plane only; a product under 0.95 means a
  // turn of more than about 18 degrees.
  Vector3 a{before.x, 0, before.z}, b{after.x, 0, after.z};
  EXPECT_LT(Vector3::Dot(a.normalized(), b.normalized()), 0.95f);  // it went round the car
  // The return is bracketed: still dragging 2.5 s after the last drag, following again at 3.5 s.
  engine::Loop::RunFor(2.5f);
  EXPECT_EQ(chase->mode, VehicleCameraController::Mode::Drag);
  engine::Loop::RunFor(1.f);
  EXPECT_EQ(chase->mode, VehicleCameraController::Mode::SmoothFollow);
}

TEST_F(ArenaTest, CameraIsNeverInsideTheCarAndStaysInFrontOfAWallBehindIt) {
  Load();
  auto* ctrl = Spawner()->GetCurrCarControllerV3();
  engine::Loop::RunFor(2.f);
  Transform* cam = Chase()->transform();
  const Vector3 carPos = ctrl->transform()->position();
  // The car's own colliders do not pull the view in.
  EXPECT_GT(Vector3::Distance(cam->position(), carPos), 4.f);

  // A wall 3 m behind the car: the view is pulled in front of it, not through it.
  const float behind = 3.f;
  // The box is 1 deep and centred 3.5 behind the car, which puts its near face exactly 3 behind.
  Vector3 wallAt = carPos - ctrl->transform()->forward() * (behind + 0.5f);
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPositionAndRotation(wallAt, ctrl->transform()->rotation());
  wall->AddComponent<BoxCollider>()->SetSize({20.f, 20.f, 1.f});
  engine::Loop::RunFor(1.f);
  // The sign is flipped to give a positive distance behind the car, which must end up between 1
  // and 3.
  const float camBehind = -Vector3::Dot(cam->position() - ctrl->transform()->position(), ctrl->transform()->forward());
  EXPECT_LT(camBehind, behind);
  EXPECT_GT(camBehind, 1.f);
}

TEST_F(ArenaTest, AWreckedCarReadsAsNoneForButtonsCameraAndRegistryAndThrowsItsDummy) {
  Load();
  GameObject* car = Car();
  auto* health = car->GetComponent<CarHealth>();
  // Taken before the wreck, while the ragdoll still belongs to the car, so that it can be checked
  // after it is thrown.
  Character* ragdoll = car->GetComponent<CarManeken>()->EjectManeken.get();
  engine::Loop::RunFor(1.f);
  // Far more than the car's full health, so this single hit wrecks it.
  health->DamageCar(10000.f, nullptr, false);
  engine::Loop::RunFor(6.f);
  ASSERT_TRUE(health->IsCarWrecked());
  EXPECT_FALSE(Buttons()->_playerCarController);
  EXPECT_FALSE(Chase()->_playerCarController);
  // An entry can be empty, so it is checked before its object is read.
  for (auto& v : CarSceneManager::allVehicles()) EXPECT_NE(v.get() ? v->gameObject() : nullptr, car);
  // Having no parent shows that the ragdoll was released from the car rather than just made
  // visible.
  EXPECT_EQ(ragdoll->transform()->parent(), nullptr);
  // Holding the gas must not reach for the lost car; an error logged on the way would fail the
  // test in TearDown.
  Press(Buttons()->gasButton.get(), true);
  Frames(5);  // nothing left to drive: the panel stays idle
}

}  // namespace
