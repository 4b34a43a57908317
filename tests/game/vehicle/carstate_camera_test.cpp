/*
 * Checks the chase camera alone, with a car whose speed and nitro are written by the test. The
 * controller sits on a rig with the camera as its child: position and mode are read from the rig,
 * the field of view from the camera. Since the view eases towards its goal, tests run a few
 * seconds before measuring a resting value. The cases cover the resting view, the changes of mode,
 * and what is kept or dropped when the car is replaced or wrecked.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/ui/PointerEvents.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/MultiplayerSpawners.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/camera/VehicleViewConfig.h"
#include "tests/support/PhysicsTestUtil.h"
#include "tests/support/CarTestRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Mode = VehicleCameraController::Mode;

namespace {

class ChaseCameraTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::test::Ground(500.f);
    GameObject* rig = GameObject::Create("Rig");
    cam = GameObject::Create("Camera", rig->transform())->AddComponent<Camera>();
    chase = rig->AddComponent<VehicleCameraController>();
  }
  // A car standing still whose speed and nitro the test sets (its controller does not run).
  CarPhysicsController* StillCar(bool withViewConfig = false) {
    // The callback adds the driver's eye point while the car is being built, and only on request,
    // since the driver view needs a VehicleViewConfig to attach to.
    auto* car = engine::test::BuildCar<CarPhysicsController>("Car", {0, 0.4f, 0}, 0.f, {}, [&](GameObject* root) {
      if (!withViewConfig) return;
      GameObject* eye = GameObject::Create("Eye", root->transform());
      eye->transform()->SetLocalPosition({-0.4f, 0.9f, 0.3f});
      root->AddComponent<VehicleViewConfig>()->driverView = eye->transform();
    });
    // Kinematic keeps the body in place and the disabled controller cannot overwrite speed or
    // nitro, so the values a test sets stay as they are.
    car->rigid->SetIsKinematic(true);
    car->SetEnabled(false);
    chase->OnCarSpawned(car->gameObject());
    return car;
  }
  Camera* cam = nullptr;
  VehicleCameraController* chase = nullptr;
};

TEST_F(ChaseCameraTest, FieldOfViewWidensWithSpeed) {
  struct Case {
    bool car;
    // Without a car the view rests at 65. With one the rows fit a straight line from 55, gaining
    // 20 over a speed of 150: 75 gives 55 + 10 = 65, and 200 is held at 75.
    float speed, fov;
  } cases[] = {{false, 0.f, 65.f}, {true, 0.f, 55.f}, {true, 75.f, 65.f}, {true, 200.f, 75.f}};
  for (const Case& c : cases) {
    CarPhysicsController* car = c.car ? StillCar() : nullptr;
    if (car) car->speed = c.speed;
    // Long enough for the eased value to come within 0.05 of its goal.
    engine::Loop::RunFor(3.f);
    EXPECT_NEAR(cam->fieldOfView, c.fov, 0.05f) << c.speed;
    if (car) {
      // The car is removed and a frame passes, so the next row does not start with two cars.
      Destroy(car->gameObject());
      Frames(1);
    }
  }
}

TEST_F(ChaseCameraTest, FollowViewSitsBehindAndAboveAndPullsBackUnderNitro) {
  // Switched off so that no collider shortens the distance measured here.
  chase->cameraCollisions = false;
  CarPhysicsController* car = StillCar(true);
  engine::Loop::RunFor(6.f);
  Transform* rig = chase->transform();
  // The camera aims at a point offset from the car, so distance and height are measured from that
  // point and not from the car's origin.
  const Vector3 aim = car->transform()->position() + chase->m_targetOffset;
  Vector3 flat = rig->position() - aim;
  flat.y = 0.f;
  EXPECT_NEAR(flat.magnitude(), 5.37f, 0.01f);
  EXPECT_LT(flat.z, 0.f);  // behind a car facing +z
  EXPECT_NEAR(rig->position().y - aim.y, 1.64f, 0.01f);

  car->NOS_NOW = true;
  // 30 frames are half a second, which at 2 units per second adds 1 unit.
  Frames(30);
  flat = rig->position() - aim;
  flat.y = 0.f;
  EXPECT_NEAR(flat.magnitude(), 5.37f + 1.f, 0.05f);  // 2 units per second
  // After 90 frames in all, an unlimited pull-back would have added 3 units; finding 2 shows the
  // limit.
  Frames(60);
  flat = rig->position() - aim;
  flat.y = 0.f;
  EXPECT_NEAR(flat.magnitude(), 5.37f + 2.f, 0.01f);  // held at 2 more
}

TEST_F(ChaseCameraTest, CameraButtonTogglesDriverViewAndFollowAndLeavesDragOrLookAt) {
  CarPhysicsController* car = StillCar(true);
  // Lets the camera take up the follow view before the button is pressed.
  Frames(2);
  chase->ChangeCameraModeFPS_TPS();
  EXPECT_EQ(chase->mode, Mode::AttachTo);
  Frames(2);
  Transform* eye = car->transform()->Find("Eye");
  // The rig must sit on the eye point itself, to within a thousandth of a unit.
  EXPECT_TRUE((chase->transform()->position() - eye->position()).magnitude() < 0.001f);
  chase->ChangeCameraModeFPS_TPS();
  EXPECT_EQ(chase->mode, Mode::SmoothFollow);

  PointerEventData e;
  chase->BeginDrag(&e);
  // From a drag, the button goes to the follow view and not on to the driver view; the same holds
  // for the look-at mode below.
  chase->ChangeCameraModeFPS_TPS();
  EXPECT_EQ(chase->mode, Mode::SmoothFollow);
  chase->SetLookAtCameraMode(car->transform());
  chase->ChangeCameraModeFPS_TPS();
  EXPECT_EQ(chase->mode, Mode::SmoothFollow);
}

TEST_F(ChaseCameraTest, LookAtLockIgnoresDragsAndReturnsToTheModeBeforeTheDrag) {
  CarPhysicsController* car = StillCar();
  GameObject* wreck = GameObject::Create("Wreck");
  // Placed well off to the side, so a camera still facing the car along +z would miss the 0.95
  // check below.
  wreck->transform()->SetPosition({20, 0, 20});
  Frames(2);
  PointerEventData e;
  e.delta = {10, 0};
  chase->BeginDrag(&e);
  EXPECT_EQ(chase->mode, Mode::Drag);
  chase->SetLookAtCameraMode(wreck->transform());
  EXPECT_EQ(chase->mode, Mode::LookAt);
  // The mode before the drag is remembered, not Drag itself; otherwise the end of the lock would
  // return to a drag that nobody is holding.
  EXPECT_EQ(chase->m_prevMode, Mode::SmoothFollow);
  // A whole drag is tried during the lock and must leave the mode alone.
  chase->BeginDrag(&e);
  chase->OnDrag(&e);
  EXPECT_EQ(chase->mode, Mode::LookAt);
  engine::Loop::RunFor(1.f);
  Vector3 toWreck = (wreck->transform()->position() - chase->transform()->position()).normalized();
  EXPECT_GT(Vector3::Dot(toWreck, chase->transform()->forward()), 0.95f);

  chase->DisableLookAtCameraMode();
  EXPECT_EQ(chase->mode, Mode::SmoothFollow);
  // Ending the lock must also give the target back to the car, not just change the mode.
  EXPECT_EQ(chase->target.get(), car->transform());
}

TEST_F(ChaseCameraTest, DragWithoutPointerDataIsLoggedAndTheNextFrameGoesOn) {
  StillCar();
  Frames(2);
  // A drag without data still enters the Drag mode, which is why the last check expects Drag after
  // two more frames.
  chase->BeginDrag(nullptr);
  chase->OnDrag(static_cast<const PointerEventData*>(nullptr));
  EXPECT_TRUE(log.Contains("drag without pointer data"));
  Frames(2);
  EXPECT_EQ(chase->mode, Mode::Drag);
}

TEST_F(ChaseCameraTest, KeyCCyclesTheModes) {
  StillCar();
  Frames(2);
  // The key is down for one frame and then released, so the press counts once: one step from the
  // follow view to the orbit view. The frame after the release must not step again.
  Input::SetKey(KeyCode::C, true);
  Frames(1);
  Input::SetKey(KeyCode::C, false);
  Frames(1);
  EXPECT_EQ(chase->mode, Mode::MouseOrbit);
}

TEST_F(ChaseCameraTest, ACarWithoutControllerIsReportedAndTheTargetKeptButNotTheOldCar) {
  CarPhysicsController* car = StillCar();
  // Sets the baseline: 55 belongs to a standing car, so the later change to 65 can come only from
  // having no car.
  engine::Loop::RunFor(3.f);
  EXPECT_NEAR(cam->fieldOfView, 55.f, 0.05f);  // the old car at standstill
  chase->OnCarSpawned(GameObject::Create("NotACar"));
  EXPECT_TRUE(log.Contains("[VehicleCameraController] the spawned car has no CarPhysicsController"));
  // Target and player car part ways here: the camera keeps looking at the old car but no longer
  // reads its speed.
  EXPECT_EQ(chase->target.get(), car->transform());
  EXPECT_EQ(chase->_playerCarController.get(), nullptr);
  engine::Loop::RunFor(3.f);
  EXPECT_NEAR(cam->fieldOfView, 65.f, 0.05f);  // no player car any more
}

TEST_F(ChaseCameraTest, OnlineFreeRideDropsTheWreckedCarAndTakesTheRespawnedOne) {
  using MPC = MultiplayerPartyController;
  // The mode is static, so it is set before the online rig exists and restored at the end for the
  // tests that follow.
  MPC::SetMode(MPC::GameMode::Multiplayer);
  MPC::ModeInMultiplayer = MPC::MultiplayerMode::FreeRide;
  auto* online = GameObject::Create("Spawners")->AddComponent<MultiplayerSpawners>();
  GameObject* rig = GameObject::Create("OnlineRig");
  auto* onlineChase = rig->AddComponent<VehicleCameraController>();
  Frames(1);  // the rig asks for the car when it starts
  auto* first = engine::test::BuildCar<CarPhysicsController>("First", {0, 0.4f, 0});
  auto* health = first->gameObject()->AddComponent<CarHealth>();
  // The camera learns of the car through the spawner here, with no direct call as in StillCar.
  online->PlayerCarSpawned(first->gameObject(), first, health);
  EXPECT_EQ(onlineChase->_playerCarController.get(), first);
  EXPECT_EQ(onlineChase->target.get(), first->transform());

  // Raises the death event directly, with no damage dealt.
  health->OnCarDead.Invoke();
  EXPECT_FALSE(onlineChase->_playerCarController);
  EXPECT_EQ(onlineChase->target.get(), first->transform());  // stays on the wreck

  auto* second = engine::test::BuildCar<CarPhysicsController>("Second", {10, 0.4f, 0});
  online->PlayerCarSpawned(second->gameObject(), second, nullptr);
  // The target moves to the new car after the respawn event; until then it stays on the wreck.
  MultiplayerSpawners::onPlayerCarRespawned().Invoke();
  EXPECT_EQ(onlineChase->target.get(), second->transform());
  MPC::SetMode(MPC::GameMode::SinglePlayer);
  MPC::ModeInMultiplayer = MPC::MultiplayerMode::None;
}

}  // namespace
