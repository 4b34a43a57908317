// The shared car at full throttle with the wheel straight must run straight on flat ground.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/CarPhysicsController.h"
#include "scenes/cars/DamageCar.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// One floor and heading to drive on. Centres at y -0.5 with a height of 1 put the surface at y 0;
// the run-up spans z -100 to 1300 and 20 m to either side.
struct Track {
  const char* name;
  Vector3 center, size;  // the floor box
  float startYaw;        // degrees
};
// A crash-test run-up (long, centred far ahead) and a wide square; heading along z and across it.
const Track kTracks[] = {
    {"RunUp", {0, -0.5f, 600}, {40, 1, 1400}, 0.f},
    {"Square", {0, -0.5f, 0}, {3000, 1, 3000}, 0.f},
    {"SquareAcross", {0, -0.5f, 0}, {3000, 1, 3000}, 90.f},
};

class DriveStraightTest : public engine::test::EngineTest, public ::testing::WithParamInterface<Track> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registered before any car is built, since BuildCar draws on these resources.
    scenes::cars::RegisterCarResources();
  }
};

TEST_P(DriveStraightTest, FullThrottleZeroSteerKeepsHeadingAndLine) {
  const Track& t = GetParam();
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition(t.center);
  floor->AddComponent<engine::BoxCollider>()->SetSize(t.size);

  GameObject* root = GameObject::Create("Car");
  root->transform()->SetPositionAndRotation({0, 1.f, 0}, engine::Quaternion::Euler(0, t.startYaw, 0));
  CarPhysicsController* car = nullptr;
  // The builder leaves the choice of controller to the callback, which also hands the pointer back
  // to the test.
  scenes::cars::BuildCar(*root, scenes::cars::CarOptions{}, [&car](GameObject& g) -> engine::CarController* {
    car = g.AddComponent<CarPhysicsController>();
    return car;
  });
  ASSERT_NE(car, nullptr);
  // Throttle comes from this flag, so the test feeds no input and steering stays at zero.
  car->permanentGas = true;
  auto* body = root->GetComponent<engine::Rigidbody>();
  // Held, then dropped onto its wheels from standing, as a crash test starts.
  body->SetIsKinematic(true);
  Frames(30);
  body->SetIsKinematic(false);

  // Taken after the release and before the first measured step, so drift while the car drops onto
  // its wheels counts too.
  const Vector3 start = root->transform()->position();
  const Vector3 ahead = root->transform()->forward();
  const Vector3 side = root->transform()->right();
  float worstRoll = 0.f;
  float along = 0.f;
  // Stops at 100 m, or after 3000 steps if the car stalls, which the assertion below then reports.
  for (int i = 0; i < 3000 && along < 100.f; ++i) {
    engine::Loop::StepFrame(engine::Time::fixedDeltaTime());
    along = Vector3::Dot(root->transform()->position() - start, ahead);
    // The right vector's vertical part is the sine of the roll. Rounding can push it slightly past
    // 1, where asin would give NaN, hence the clamp.
    float roll = std::asin(engine::Mathf::Clamp(Vector3::Dot(root->transform()->right(), Vector3::up), -1.f, 1.f));
    worstRoll = std::max(worstRoll, std::fabs(roll) * engine::Mathf::Rad2Deg);
  }
  ASSERT_GE(along, 100.f) << "the car never covered 100 m";
  // Flattened so that pitch under power is not mistaken for a change of heading.
  Vector3 fwd = Vector3::ProjectOnPlane(root->transform()->forward(), Vector3::up);
  float yaw = Vector3::SignedAngle(ahead, fwd, Vector3::up);
  // A car can end up parallel to its line yet beside it, so the sideways offset is checked apart
  // from the yaw.
  float lateral = Vector3::Dot(root->transform()->position() - start, side);
  EXPECT_LT(std::fabs(yaw), 0.5f) << "heading after 100 m";
  EXPECT_LT(std::fabs(lateral), 0.2f) << "off the line after 100 m";
  EXPECT_LT(worstRoll, 0.5f) << "rolled on the way";
  EXPECT_EQ(car->steerInput, 0.f);
}

// Uses the track's name as the test suffix, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Floors, DriveStraightTest, ::testing::ValuesIn(kTracks),
                         [](const ::testing::TestParamInfo<Track>& i) { return std::string(i.param.name); });

}  // namespace
