/*
 * Tests the computer drivers of the second car package, one following a path of waypoints and one
 * pursuing a target. Helpers build a car and a path from plain objects; a driver component is then
 * added to the car and given its path or target, and the loop is stepped. The drivers act only
 * through the car's controls, so the tests watch the resulting motion, the control values and the
 * driver's own state. Most long runs are loops that stop as soon as the awaited event happens,
 * with a cap that turns a missing event into a failure.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicle/secondpackage/AIPath.h"
#include "engine/vehicle/secondpackage/CarController.h"
#include "engine/vehicle/secondpackage/PursuitAIControl.h"
#include "engine/vehicle/secondpackage/RaceAIControl.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace engine::secondpackage {
namespace {

class AIDriversTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::test::Ground(2000.f);
  }
  // A second-package car facing +z, standing on its wheels.
  static CarController* Car(const char* name, const Vector3& at) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(at);
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetMass(1000.f);
    GameObject* body = GameObject::Create("Body", root->transform());
    body->transform()->SetLocalPosition({0, 0.6f, 0});
    // Centred at 0.6 and 0.8 high, the box has its underside 0.2 above the root, which leaves the
    // wheels to carry the car.
    body->AddComponent<BoxCollider>()->SetSize({1.8f, 0.8f, 4.f});
    for (int i = 0; i < 4; ++i) {
      GameObject* w = GameObject::Create("Wheel", root->transform());
      // Parity picks the side and the first two indices the front axle: 0 is front left, 1 front
      // right, 2 rear left, 3 rear right.
      w->transform()->SetLocalPosition({i % 2 == 0 ? -0.8f : 0.8f, 0.3f, i < 2 ? 1.3f : -1.3f});
      auto* wc = w->AddComponent<WheelCollider>();
      wc->radius = 0.35f;
      wc->suspensionDistance = 0.2f;
    }
    // Added last, when the rigidbody, body and four wheels are already in place under the root.
    return root->AddComponent<CarController>();
  }
  static void Seconds(float s) {
    int n = static_cast<int>(s / Time::fixedDeltaTime() + 0.5f);
    for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
  }
  static AIPath* Path(std::initializer_list<Vector3> points, float speedLimit) {
    GameObject* g = GameObject::Create("Path");
    auto* path = g->AddComponent<AIPath>();
    for (const Vector3& p : points) {
      GameObject* m = GameObject::Create("Marker", g->transform());
      m->transform()->SetPosition(p);
      path->waypoints.push_back({m->transform(), 3.f, 3.f, speedLimit});
    }
    // Init has to follow the loop, so that it sees the complete list of waypoints.
    path->Init();
    return path;
  }
};

TEST_F(AIDriversTest, RaceDriverFollowsThePathThroughItsTurnUnderTheLimit) {
  CarController* car = Car("Racer", {0, 0.5f, 0});
  AIPath* path = Path({{0, 0, 30}, {0, 0, 60}, {30, 0, 90}, {60, 0, 90}}, 40.f);
  auto* race = car->gameObject()->AddComponent<RaceAIControl>();
  race->path = path;
  float top = 0.f;
  for (int i = 0; i < 30 && race->currentWaypoint < 3; ++i) {
    Seconds(1.f);
    // Speed is sampled once a second, so this is the highest sample and a shorter peak in between
    // may be missed.
    top = std::max(top, car->speed());
  }
  EXPECT_EQ(race->currentWaypoint, 3) << "reached the last waypoint after the turn";
  EXPECT_GT(car->transform()->position().x, 15.f);
  EXPECT_LT(top, 40.f + 10.f) << "keeps near the waypoints' speed limit";
  // A lower bound as well, so that a car crawling along the path does not pass as one that
  // respects the limit.
  EXPECT_GT(top, 20.f);
}

TEST_F(AIDriversTest, RaceDriverMovesOverWithinTheOvertakeRoomWhenBlocked) {
  CarController* car = Car("Racer", {0, 0.5f, 0});
  AIPath* path = Path({{0, 0, 200}}, 60.f);
  // Changed after Path has already called Init, so the driver must take the room from the waypoint
  // itself. Zero leaves nothing on the left.
  path->waypoints[0].leftOvertakeZone = 0.f;
  path->waypoints[0].rightOvertakeZone = 2.5f;
  auto* race = car->gameObject()->AddComponent<RaceAIControl>();
  race->path = path;
  // A heavy crate on the line ahead.
  GameObject* crate = GameObject::Create("Crate");
  // The crate spans x from -0.75 to 0.75. A car shifted by 2.5 with a half width of 0.9 has its
  // near side at 1.6, which clears the crate by 0.85.
  crate->transform()->SetPosition({0, 1, 14});
  crate->AddComponent<BoxCollider>()->SetSize({1.5f, 2, 1.5f});
  crate->AddComponent<Rigidbody>()->SetMass(5000.f);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(race->overtakeOffset(), 2.5f) << "only the right has room";
  Seconds(6.f);
  EXPECT_GT(car->transform()->position().z, 20.f) << "went past the crate";
  EXPECT_NEAR(crate->transform()->position().x, 0.f, 0.3f) << "without shoving it aside";
  EXPECT_FLOAT_EQ(race->overtakeOffset(), 0.f) << "back to the line once the way is clear";
}

TEST_F(AIDriversTest, PursuitDriverTurnsAroundAndRamsItsTarget) {
  CarController* car = Car("Hunter", {0, 0.5f, 0});
  // The prey stands 30 behind a hunter that faces +z, so driving straight ahead only widens the
  // gap.
  CarController* prey = Car("Prey", {0, 0.5f, -30});
  auto* pursuit = car->gameObject()->AddComponent<PursuitAIControl>();
  pursuit->target = prey->transform();
  bool hit = false;
  prey->CollisionAction.Add([&](const Collision&) { hit = true; });
  for (int i = 0; i < 20 && !hit; ++i) Seconds(1.f);
  EXPECT_TRUE(hit) << "reached the target behind it and drove into it";
  // The loop looks at the hit once per second, so by now the prey may still be rolling or may
  // already have stopped. Adding speed and displacement accepts either as proof of a push.
  EXPECT_GT(prey->RB->velocity().magnitude() + (prey->transform()->position() - Vector3(0, 0.5f, -30)).magnitude(), 0.5f)
      << "the ram moved the target";
}

TEST_F(AIDriversTest, DriverWithoutTargetBrakesAndAStuckDriverBacksOut) {
  CarController* car = Car("Hunter", {0, 0.5f, 0});
  auto* pursuit = car->gameObject()->AddComponent<PursuitAIControl>();
  Seconds(1.f);
  // With no target set, the driver has to release the throttle and hold the brake fully down.
  EXPECT_EQ(car->vertical, 0.f);
  EXPECT_EQ(car->brake, 1.f);
  // Nose against a wall, target beyond it.
  GameObject* wall = GameObject::Create("Wall");
  // The near face lies at z = 2.5 and the body's nose at 2, so only half a unit is left before the
  // car is stuck. At 20 wide the wall is not simply steered around.
  wall->transform()->SetPosition({0, 1, 3.f});
  wall->AddComponent<BoxCollider>()->SetSize({20, 2, 1});
  GameObject* goal = GameObject::Create("Goal");
  goal->transform()->SetPosition({0, 0, 40});
  pursuit->target = goal->transform();
  bool reversed = false;
  // Short samples keep a brief reversal from being stepped over. The driver's state and a negative
  // throttle must show in the same sample; 300 samples of 0.02 s cap the wait at 6 s.
  for (int i = 0; i < 300 && !reversed; ++i) {
    Seconds(0.02f);
    reversed = pursuit->reversing() && car->vertical < 0.f;
  }
  EXPECT_TRUE(reversed);
}

}  // namespace
}  // namespace engine::secondpackage
