// Every car model as the player drives it: full-lock turns, an emergency stop and its top speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "scenes/carmodels/CarModels.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Counts the steps in which the car's body touches the floor.
struct FloorTouches : engine::Component {
  // Nothing sets this back to zero, so one count covers the whole life of the car: the settling
  // steps after the spawn and both speeds of the braking test.
  int steps = 0;
  void OnCollisionEnter(const engine::Collision& c) override { Count(c); }
  void OnCollisionStay(const engine::Collision& c) override { Count(c); }
  void Count(const engine::Collision& c) {
    if (c.gameObject && c.gameObject->name() == "Ground") ++steps;
  }
};

// The parameter is a model id that doubles as the prefab's resource name. SetUp builds a new car
// for each test, but the tests that loop over two speeds reuse that car and must reset its pose
// and inputs themselves.
class HandlingTest : public engine::test::EngineTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::carmodels::RegisterCarModels();
    engine::test::Ground(6000.f);
    GameObject* g = engine::Instantiate(engine::Resources::Load<engine::Prefab>(GetParam()), {0, 1, -2500},
                                        engine::Quaternion::identity);
    car = g->GetComponent<engine::CarController>();
    car->externalController = true;
    floor = g->AddComponent<FloorTouches>();
    Steps(60);  // settles on its wheels
  }
  // One frame is stepped by exactly one fixed time step, so a number of steps is also a length of
  // time: 250 steps are five seconds, or 0.02 s a step.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Loop::StepFrame(engine::Time::fixedDeltaTime());
  }
  // Uses the full velocity vector, so sideways sliding and vertical motion count as speed too.
  float Kmh() const { return car->rigid->velocity().magnitude() * 3.6f; }
  int Grounded() const {
    int n = 0;
    // An empty wheel slot counts as not grounded, so fewer than four usable wheels reads as a
    // lifted wheel.
    for (auto& w : car->allWheelColliders) n += w && w->wheelCollider()->isGrounded() ? 1 : 0;
    return n;
  }
  // Rolling straight ahead at `kmh`.
  void Launch(float kmh) {
    car->direction = 1;  // a car braked to a stop has put itself in reverse
    // Velocity replaces whatever motion was left, for example 40 km/h becomes 11.1 m/s along the
    // car's nose. The pose therefore has to be set before this call.
    car->rigid->SetVelocity(car->transform()->forward() * (kmh / 3.6f));
    Steps(5);
  }
  engine::CarController* car = nullptr;
  FloorTouches* floor = nullptr;
};

TEST_P(HandlingTest, FullLockTurnsStayOnFourWheels) {
  for (float kmh : {40.f, 70.f}) {
    car->transform()->SetPositionAndRotation({0, 0.9f, -2500}, engine::Quaternion::identity);
    car->rigid->SetAngularVelocity(Vector3::zero);
    car->steerInput = 0.f;
    Launch(kmh);
    int lifted = 0, steps = 0;
    float lowestUp = 1.f;
    car->steerInput = 1.f;
    for (int i = 0; i < 250; ++i) {  // five seconds on the throttle at full lock
      // Throttle is all or nothing around the target, which holds the speed near `kmh` while the
      // tyres scrub it off.
      car->gasInput = Kmh() < kmh ? 1.f : 0.f;
      Steps(1);
      ++steps;
      lifted += Grounded() < 4 ? 1 : 0;
      lowestUp = std::min(lowestUp, car->transform()->up().y);
    }
    car->gasInput = 0.f;
    // An up.y of 0.9 is a lean of about 26 degrees, and the lowest value over the run is what
    // counts.
    EXPECT_GT(lowestUp, 0.9f) << kmh << " km/h: the car tipped";
    // Integer division gives 250 / 20 = 12, so at most 11 steps with a lifted wheel pass.
    EXPECT_LT(lifted, steps / 20) << kmh << " km/h: a wheel left the ground in " << lifted << " of " << steps;
  }
}

TEST_P(HandlingTest, HardBrakingStopsWithinAPlausibleDistanceNoseOffTheFloor) {
  for (float kmh : {100.f, 150.f}) {
    car->transform()->SetPositionAndRotation({0, 0.9f, -2500}, engine::Quaternion::identity);
    car->rigid->SetAngularVelocity(Vector3::zero);
    // The pass before ended with the brake fully on; left so, it would slow the car during the
    // steps inside Launch.
    car->brakeInput = 0.f;
    Launch(kmh);
    const Vector3 start = car->transform()->position();
    const float v = Kmh() / 3.6f;
    car->brakeInput = 1.f;
    // Ends at walking pace or after 800 steps (16 s), so the check below also catches a car that
    // never stops.
    for (int i = 0; i < 800 && Kmh() > 1.f; ++i) Steps(1);
    EXPECT_LT(Kmh(), 1.f) << kmh << " km/h";
    // The mean deceleration over the stop: from half to about one and a quarter g.
    const float g = v * v / (2.f * Vector3::Distance(start, car->transform()->position())) / 9.81f;
    EXPECT_GT(g, 0.5f) << kmh << " km/h";
    EXPECT_LT(g, 1.25f) << kmh << " km/h";
    EXPECT_EQ(floor->steps, 0) << kmh << " km/h: the body touched the floor";
    const float turned = car->transform()->eulerAngles().y;
    // Folds the yaw so that 355 degrees counts as a turn of 5.
    EXPECT_LT(std::min(turned, 360.f - turned), 10.f) << kmh << " km/h: the car spun under braking";
  }
}

TEST_P(HandlingTest, FullThrottleHoldsTheModelsTopSpeed) {
  const float top = car->maxspeed;
  ASSERT_GT(top, 50.f);
  // Starting at 90 per cent leaves only the last stretch to gain in the 10 s below. For a top
  // speed of 200 the result must lie between 190 and 203.
  Launch(top * 0.9f);
  car->gasInput = 1.f;
  Steps(500);
  EXPECT_GT(Kmh(), top * 0.95f);
  EXPECT_LT(Kmh(), top + 3.f);
}

std::vector<const char*> Models() {
  std::vector<const char*> ids;
  // Only the pointers are kept, so the id strings in the table must outlive the registered tests.
  for (const auto& s : scenes::carmodels::Specs()) ids.push_back(s.id);
  return ids;
}

INSTANTIATE_TEST_SUITE_P(EveryModel, HandlingTest, ::testing::ValuesIn(Models()),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           std::string n = i.param;
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so spaces have to go.
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

}  // namespace
