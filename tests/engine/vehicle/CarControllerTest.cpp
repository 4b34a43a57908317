/*
 * Drives simulated cars over flat ground and checks how they settle, accelerate, brake, steer,
 * roll and follow computer drivers. A test builds its car with BuildCar, writes input fields such
 * as gasInput straight onto the controller, or lets a CarAIController steer, then advances the
 * loop and reads speed, pose and wheel state. Inputs keep their value between steps, so a pedal
 * set once stays pressed until the test or the controller changes it. Several tests let the car
 * settle for a second before touching the pedals, so the drop onto the wheels does not disturb the
 * result.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/vehicle/CarAIController.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarChassis.h"
#include "engine/vehicle/CarCustomization.h"
#include "engine/vehicle/CarSceneManager.h"
#include "tests/support/PhysicsTestUtil.h"
#include "tests/support/CarTestRig.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class CarControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Ground(2000.f);
  }
  static void Seconds(float s) {
    // Adding 0.5 before the cast rounds to the nearest step count. With a step of 0.02, 1.2 s
    // gives 60; a plain cast could yield 59 when the float division lands just below a whole
    // number.
    int n = static_cast<int>(s / Time::fixedDeltaTime() + 0.5f);
    for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
  }
};

TEST_F(CarControllerTest, SettlesOnItsWheels) {
  CarController* car = BuildCar("Car", {0, 0.4f, 0});
  // Added before the first step, so it would also log a collision from the moment of landing.
  auto* rec = car->gameObject()->AddComponent<Recorder>();
  Seconds(2.f);
  EXPECT_TRUE(rec->log.empty()) << "wheel contacts are not collisions";
  EXPECT_FALSE(car->airtimeNow);
  EXPECT_LT(car->speed, 1.5f);
  float y = car->transform()->position().y;
  // The car starts at 0.4 and has to sink below 0.2 onto its springs without dropping through the
  // ground at 0.
  EXPECT_GT(y, -0.1f);
  EXPECT_LT(y, 0.2f);
  EXPECT_NEAR(car->transform()->up().y, 1.f, 0.01f);
  for (auto& w : car->allWheelColliders) {
    EXPECT_NEAR(w->wheelCollider()->compression(), 0.1f, 0.01f) << "rests at the target position";
  }
}

TEST_F(CarControllerTest, FullThrottleReachesTopSpeedAndBrakesStopIt) {
  CarController* car = BuildCar("Car", {0, 0.4f, 0});
  car->maxspeed = 120.f;
  Seconds(1.f);
  car->gasInput = 1.f;
  Seconds(30.f);
  EXPECT_NEAR(car->speed, 120.f, 6.f);
  // With the heading left alone, forward is +z, so progress shows in z and drift in x.
  EXPECT_GT(car->transform()->position().z, 300.f) << "drives forward";
  EXPECT_NEAR(car->transform()->position().x, 0.f, 3.f) << "and straight";
  car->gasInput = 0.f;
  car->brakeInput = 1.f;
  float brakeAt = car->transform()->position().z;
  // Stays at -1 if the speed does not fall below 1 within 400 steps, which makes the first check
  // after the loop fail instead of passing unnoticed.
  float stoppedAfter = -1.f;
  for (int i = 0; i < 400 && stoppedAfter < 0.f; ++i) {
    Loop::StepFrame(Time::fixedDeltaTime());
    if (car->speed < 1.f) stoppedAfter = i * Time::fixedDeltaTime();
  }
  EXPECT_GT(stoppedAfter, 0.f) << "the brakes stop it";
  EXPECT_LT(stoppedAfter, 6.f);
  EXPECT_LT(car->transform()->position().z - brakeAt, 100.f);
  // Held at a standstill the brake pedal reverses.
  Seconds(3.f);
  // brakeInput is still 1 from the stop above. The velocity is turned into the car's own axes, so
  // a negative z means backwards whatever way the car now points.
  EXPECT_LT(car->transform()->InverseTransformDirection(car->rigid->velocity()).z, -1.f);
}

TEST_F(CarControllerTest, SteeringRightTurnsTheCarRight) {
  CarController* car = BuildCar("Car", {0, 0.4f, 0});
  Seconds(1.f);
  car->gasInput = 0.4f;
  car->steerInput = 1.f;
  Seconds(3.f);
  EXPECT_GT(car->transform()->position().x, 1.f);
  float yaw = car->transform()->eulerAngles().y;
  EXPECT_GT(yaw, 20.f);
  // A slight turn to the left would read as a yaw just under 360, for example 350 for -10, so the
  // upper bound rejects it; the x check above confirms the side.
  EXPECT_LT(yaw, 340.f);
  // up().y is the cosine of the tilt: 0.8 allows a lean of about 37 degrees.
  EXPECT_GT(car->transform()->up().y, 0.8f) << "still on its wheels";
}

TEST_F(CarControllerTest, NoControlHoldsTheCarOnItsHandbrake) {
  CarController* car = BuildCar("Car", {0, 0.4f, 0});
  Seconds(1.f);
  car->gasInput = 1.f;
  Seconds(3.f);
  car->canControl = false;
  // Pressed again after control is taken away: the controller itself has to clear the pedal and
  // pull the handbrake during the following steps, not just once at the switch.
  car->gasInput = 1.f;
  Seconds(6.f);
  EXPECT_EQ(car->gasInput, 0.f);
  EXPECT_EQ(car->handbrakeInput, 1.f);
  EXPECT_LT(car->speed, 2.f);
}

TEST_F(CarControllerTest, EngineStartsAfterTheStarterAndStopsWhenKilled) {
  CarController* car = BuildCar("Car", {0, 0.4f, 0});
  // StartEngine needs a stopped engine to show its delay. Right after the call engineRunning must
  // still be false, and it must turn true within the next 1.2 s.
  car->KillEngine();
  car->StartEngine();
  EXPECT_FALSE(car->engineRunning);
  Seconds(1.2f);
  EXPECT_TRUE(car->engineRunning);
  car->KillEngine();
  car->gasInput = 1.f;
  Seconds(2.f);
  EXPECT_LT(car->speed, 1.f) << "a dead engine does not drive";
}

TEST_F(CarControllerTest, NitroBurnsAboveBoostOneAndAHalfAndRefills) {
  CarController* car = BuildCar("Car", {0, 0.4f, 0});
  car->gasInput = 1.f;
  car->boostInput = 2.f;
  Seconds(1.f);
  EXPECT_NEAR(car->NoS, 75.f, 1.f);
  // A boost of 2 burns nitro while 1 lies below the burning threshold, so this second refills
  // about 10 units, from 75 to 85.
  car->boostInput = 1.f;
  Seconds(1.f);
  EXPECT_NEAR(car->NoS, 85.f, 1.f);
}

TEST_F(CarControllerTest, SharpTurnAtSpeedWithAHighBodyRollsIt) {
  // The com sits at height 1.8 over wheels only 0.6 out from the middle, so side force in a turn
  // tips the body rather than sliding it.
  CarSpec tall;
  tall.chassisSize = {1.4f, 2.4f, 3.f};
  tall.chassisCenter = {0, 1.6f, 0};
  tall.com = {0, 1.8f, 0};
  tall.wheelX = 0.6f;
  CarController* car = BuildCar("Van", {0, 0.4f, 0}, 0.f, tall);
  car->highspeedsteerAngle = 40.f;
  car->maxspeed = 200.f;
  Seconds(1.f);
  car->gasInput = 1.f;
  Seconds(6.f);
  car->steerInput = 1.f;
  Seconds(3.f);
  // Below 0.5 the body leans more than 60 degrees, since the cosine of 60 degrees is 0.5.
  EXPECT_LT(car->transform()->up().y, 0.5f);
}

TEST_F(CarControllerTest, RegistryListsCarsAndCameraCyclesItsModes) {
  CarController* a = BuildCar("A", {0, 0.4f, 0});
  CarController* b = BuildCar("B", {10, 0.4f, 0});
  GameObject* camObj = GameObject::Create("Camera");
  auto* cam = camObj->AddComponent<CarCamera>();
  // Registering a player car also ties it to the camera in the scene: the camera's playerCar must
  // be a without being assigned here.
  CarSceneManager::RegisterPlayerVehicle(a);
  ASSERT_EQ(CarSceneManager::allVehicles().size(), 2u);
  EXPECT_EQ(CarSceneManager::allVehicles()[1].get(), b);
  EXPECT_EQ(CarSceneManager::activePlayerCamera(), cam);
  EXPECT_EQ(cam->playerCar.get(), a);
  // Starting from mode 0, six changes give 1, 2, 3, 4, 5 and then 0 again; the remainder expresses
  // the wrap.
  for (int m = 1; m <= 6; ++m) {
    cam->ChangeCamera();
    EXPECT_EQ(static_cast<int>(cam->cameraMode), m % 6);
  }
  Destroy(b->gameObject());
  // The registry is read one frame after Destroy, when the removal has gone through.
  Frames(1);
  EXPECT_EQ(CarSceneManager::allVehicles().size(), 1u);
}

TEST_F(CarControllerTest, CustomizationHelpersChangeTheWheels) {
  CarController* car = BuildCar("Car", {0, 0.4f, 0});
  auto* chassis = car->GetComponentInChildren<CarChassis>();
  ASSERT_NE(chassis, nullptr);
  EXPECT_EQ(chassis->car(), car);
  EXPECT_EQ(chassis->carBody(), car->rigid.get());
  CarCustomization::SetFrontSuspensionsDistances(car, 0.3f);
  CarCustomization::SetRearCambers(car, -5.f);
  CarCustomization::SetRearSuspensionsSpringForce(car, 50000.f);
  EXPECT_FLOAT_EQ(car->FrontLeftWheelCollider->wheelCollider()->suspensionDistance, 0.3f);
  EXPECT_FLOAT_EQ(car->RearRightWheelCollider->camber, -5.f);
  EXPECT_FLOAT_EQ(car->RearLeftWheelCollider->wheelCollider()->suspensionSpring.spring, 50000.f);
  CarCustomization::SaveStats(car);
  // Overwrites the saved 0.3, so the final check can pass only if LoadStats really brings the
  // stored value back. Saving and loading go through two different classes, which have to agree on
  // what is stored.
  CarCustomization::SetFrontSuspensionsDistances(car, 0.1f);
  CarCustomizer::LoadStats(car);
  EXPECT_FLOAT_EQ(car->FrontRightWheelCollider->wheelCollider()->suspensionDistance, 0.3f);
}

TEST_F(CarControllerTest, ComputerDriverFollowsItsWaypointsInOrder) {
  GameObject* path = GameObject::Create("Waypoints");
  for (Vector3 p : {Vector3{0, 0, 40}, Vector3{40, 0, 60}}) {
    // Child order is the driving order: first 40 straight ahead, then a point to the right. The
    // children exist before the container component is added.
    GameObject* w = GameObject::Create("Waypoint", path->transform());
    w->transform()->SetPosition(p);
  }
  auto* container = path->AddComponent<CarWaypointsContainer>();
  CarController* bot = BuildCar("Bot", {0, 0.4f, 0});
  auto* ai = bot->gameObject()->AddComponent<CarAIController>();
  ai->waypointsContainer = container;
  ai->limitSpeed = true;
  ai->maximumSpeed = 50.f;
  Seconds(6.f);
  EXPECT_GE(ai->currentWaypoint, 1) << "passed the first waypoint";
  // The first waypoint lies at x = 0, so moving beyond x = 3 shows that the bot is already heading
  // for the second one.
  EXPECT_GT(bot->transform()->position().x, 3.f) << "turned toward the second";
  EXPECT_LT(bot->speed, 60.f);
}

TEST_F(CarControllerTest, ComputerDriverChasesTheCarItsDetectorFinds) {
  CarController* player = BuildCar("Player", {0, 0.4f, 40});
  player->gameObject()->SetTag("Player");
  CarController* bot = BuildCar("Bot", {-20, 0.4f, 0});
  auto* ai = bot->gameObject()->AddComponent<CarAIController>();
  ai->navigatorType = CarAIController::AIType::ChaseTarget;
  // The cars start about 44.7 apart (20 across, 40 along), well inside this radius. targetChase is
  // left unset, so the detector has to fill it by finding the tagged car.
  ai->detectorRadius = 500.f;
  float before = Vector3::Distance(bot->transform()->position(), player->transform()->position());
  Seconds(5.f);
  EXPECT_EQ(ai->targetChase.get(), player->transform());
  EXPECT_TRUE(bot->externalController);
  float after = Vector3::Distance(bot->transform()->position(), player->transform()->position());
  EXPECT_LT(after, before - 10.f);
  // Switching the driver off must release the car at once; no frame runs before the check.
  ai->SetEnabled(false);
  EXPECT_FALSE(bot->externalController);
}

TEST_F(CarControllerTest, ComputerDriverRamsTheChasedCarInsteadOfBrakingForIt) {
  // The chased car's collider sits on a child object, as on every game car: it is the target, not an obstacle.
  CarController* player = BuildCar("Player", {0, 0.4f, 5});
  player->gameObject()->SetTag("Player");
  CarController* bot = BuildCar("Bot", {0, 0.4f, 0});
  auto* ai = bot->gameObject()->AddComponent<CarAIController>();
  ai->navigatorType = CarAIController::AIType::ChaseTarget;
  // Given directly, so this test does not depend on the detector finding the car first.
  ai->targetChase = player->transform();
  Seconds(0.5f);
  EXPECT_GT(bot->gasInput, 0.5f) << "full throttle into the chased car";
  EXPECT_EQ(bot->brakeInput, 0.f);
}

}  // namespace
}  // namespace engine::test
