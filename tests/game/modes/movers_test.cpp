/*
 * Checks moving scenery: movers that shuttle or go once, platforms that carry what stands on them,
 * and a gate that turns. Each test builds its objects in code, runs the loop for a stretch of
 * simulated time and compares positions at moments chosen inside a phase, away from the change to
 * the next. Stretches add up within a test, so altering one shifts all the later samples. In the
 * riding tests a platform has a child trigger zone that takes bodies in as children, and the
 * parameterised suite puts crates and cars through the same checks.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/movers/MoveRigidbody.h"
#include "game/modes/movers/PingPongMover.h"
#include "game/modes/movers/TriggerParent.h"
#include "game/modes/movers/TweenRotation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"
#include "tests/support/CarTestRig.h"

namespace {

using namespace engine;

class MoversTest : public engine::test::EngineTest {};

TEST_F(MoversTest, LoopingMoverPausesAtBothEndsAndOnePassMoverMovesOnce) {
  GameObject* g = GameObject::Create("Lift");
  auto* m = g->AddComponent<TweenC::TweenPosition>();
  m->StartPosition = {0, 0, 0};
  m->FinishPosition = {0, 10, 0};
  // The duration and the pause are left at their defaults, and the samples fit one second of
  // travel and one of waiting. At 1.1 and 1.9 s the lift is up; at 2.6 s it is 0.6 s into its
  // return, so at 4; at 3.8 s it rests at the start; at 4.4 s it is rising again.
  Loop::RunFor(1.1f);
  EXPECT_NEAR(g->transform()->position().y, 10.f, 1e-3f);
  Loop::RunFor(0.8f);
  EXPECT_NEAR(g->transform()->position().y, 10.f, 1e-3f) << "waits at the finish";
  Loop::RunFor(0.7f);
  EXPECT_NEAR(g->transform()->position().y, 4.f, 0.5f) << "and comes back";
  Loop::RunFor(1.2f);
  EXPECT_NEAR(g->transform()->position().y, 0.f, 1e-3f) << "waits at the start too";
  Loop::RunFor(0.6f);
  EXPECT_GT(g->transform()->position().y, 2.f) << "then goes again";

  GameObject* once = GameObject::Create("Door");
  auto* d = once->AddComponent<MovePosition>();
  d->Loop = false;
  d->PosDelta = {2, 0, 0};
  Loop::RunFor(3.f);
  // The delta is taken away from the starting position: from 0 with a delta of 2 the door ends at
  // -2.
  EXPECT_NEAR(once->transform()->position().x, -2.f, 1e-3f);
  EXPECT_FALSE(d->isMoving);
}

TEST_F(MoversTest, RidingPlatformTakesWhatEntersAndLetsItGoToTheRoot) {
  engine::test::Ground(200.f);
  GameObject* platform = GameObject::Create("Platform");
  platform->transform()->SetPosition({0, 0.5f, 0});
  platform->AddComponent<Rigidbody>();
  platform->AddComponent<BoxCollider>()->SetSize({6, 0.4f, 6});
  auto* mover = platform->AddComponent<MoveRigidbody>();
  mover->StartPosition = {0, 0.5f, 0};
  mover->FinishPosition = {20, 0.5f, 0};
  mover->Duration = 4.f;
  GameObject* zone = GameObject::Create("Ride", platform->transform());
  zone->transform()->SetLocalPosition({0, 1.2f, 0});
  auto* trigger = zone->AddComponent<BoxCollider>();
  // The zone is 2 high and centred 1.2 above the platform's centre, so it spans y 0.7 to 2.7 and
  // begins right at the platform's top face. It is slightly narrower than the platform, so
  // touching the rim from outside does not count as riding.
  trigger->SetSize({5.8f, 2, 5.8f});
  trigger->SetIsTrigger(true);
  zone->AddComponent<TriggerParent>();
  // Gives the crate a parent of its own before it is taken in. Without one, the last check could
  // not tell a release to the root from a return to the former parent.
  GameObject* holder = GameObject::Create("Holder");
  GameObject* crate = engine::test::Box("Crate", {0, 1.5f, 0}, {1, 1, 1}, 50.f);
  crate->transform()->SetParent(holder->transform(), true);
  Loop::RunFor(0.5f);
  EXPECT_EQ(crate->transform()->parent(), zone->transform());
  Loop::RunFor(1.f);
  EXPECT_GT(crate->transform()->position().x, 1.f) << "moves off with the platform";
  // Lift it off: it leaves the zone and lands at the scene root, not back under its old parent.
  crate->GetComponent<Rigidbody>()->SetIsKinematic(true);
  // Out of the zone wherever the platform is: its centre goes no further than x 20 and the zone
  // reaches 2.9 beyond that. Being kinematic, the crate stays up there instead of falling.
  crate->transform()->SetPosition({40, 5, 0});
  Loop::RunFor(0.2f);
  EXPECT_EQ(crate->transform()->parent(), nullptr);
}

// A loose body on a riding platform keeps its place on it while the platform slides or turns: the
// simulation owns the body, so being parented under the platform alone leaves it behind.
struct Ride {
  const char* name;
  bool car;
  bool turn;  // a turntable rather than a sliding platform
};

// GoogleTest finds this by the argument's namespace and uses it to show the rider's name in
// failure messages, so it must stay in the same namespace as Ride.
void PrintTo(const Ride& r, std::ostream* os) { *os << r.name; }

class RidingPlatform : public engine::test::EngineTest, public ::testing::WithParamInterface<Ride> {};

TEST_P(RidingPlatform, CarriesALooseBodyWhereItStandsAndBack) {
  const Ride& ride = GetParam();
  engine::test::Ground(400.f);
  GameObject* platform = GameObject::Create("Platform");
  platform->transform()->SetPosition({0, 0.5f, 0});
  platform->AddComponent<Rigidbody>();
  platform->AddComponent<BoxCollider>()->SetSize({10, 0.4f, 10});
  if (ride.turn) {
    platform->AddComponent<RotateRigidbody>()->m_EulerAngleVelocity = {0, 45, 0};
  } else {
    auto* mover = platform->AddComponent<MoveRigidbody>();
    mover->StartPosition = {0, 0.5f, 0};
    mover->FinishPosition = {20, 0.5f, 0};
    mover->Duration = 4.f;
  }
  GameObject* zone = GameObject::Create("Ride", platform->transform());
  zone->transform()->SetLocalPosition({0, 1.2f, 0});
  auto* trigger = zone->AddComponent<BoxCollider>();
  trigger->SetSize({9.8f, 2, 9.8f});
  trigger->SetIsTrigger(true);
  zone->AddComponent<TriggerParent>();
  const Vector3 start{3, 0, 0};  // where the rider stands, from the platform's centre
  Transform* rider = ride.car ? engine::test::BuildCar("Car", start + Vector3{0, 0.9f, 0}, 90.f)->transform()
                              : engine::test::Box("Crate", start + Vector3{0, 1.3f, 0}, {1, 1, 1}, 50.f)->transform();
  // The rider's position in the platform's own space, without height. It stays near {3, 0, 0}
  // while the platform slides or turns, so one check serves both kinds; the 0.6 allowed elsewhere
  // leaves room for settling and a little slip.
  auto offsetOnPlatform = [&] {
    Vector3 d = platform->transform()->InverseTransformPoint(rider->position());
    return Vector3{d.x, 0, d.z};
  };
  // Slide: 4 s out, 1 s wait, back. Turn: 180 degrees in 4 s, then 45 more.
  Loop::RunFor(4.5f);
  EXPECT_EQ(rider->parent(), zone->transform());
  EXPECT_LT((offsetOnPlatform() - start).magnitude(), 0.6f) << "left behind at x " << rider->position().x << " z " << rider->position().z;
  if (ride.turn) {
    EXPECT_NEAR(rider->position().x, -3.f, 0.6f) << "half way round";
  } else {
    // At 4.5 s the platform is in its one-second wait at x 20, and the rider stands 3 from its
    // centre, hence 23.
    EXPECT_NEAR(rider->position().x, 23.f, 0.6f);
  }
  Loop::RunFor(3.f);
  EXPECT_LT((offsetOnPlatform() - start).magnitude(), 0.6f) << "and on the way back";
  // The platform's top is at 0.7, so a crate resting on it has its centre at about 1.2.
  EXPECT_GT(rider->position().y, 0.6f) << "still standing on the platform";
}

// All four pairings of crate or car with sliding or turning. The last argument turns each name
// into part of the test's name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Riders, RidingPlatform,
                         ::testing::Values(Ride{"CrateSliding", false, false}, Ride{"CarSliding", true, false},
                                           Ride{"CrateTurning", false, true}, Ride{"CarTurning", true, true}),
                         [](const ::testing::TestParamInfo<Ride>& i) { return std::string(i.param.name); });

TEST_F(MoversTest, RotationTweenWaitsItsDelayTurnsTheBodyAndEndsOnceSwitchedOff) {
  GameObject* g = GameObject::Create("Gate");
  g->AddComponent<Rigidbody>();
  auto* tw = g->AddComponent<TweenC::TweenRotation>();
  tw->FinishRotation = {0, 90, 0};
  // Checked before any frame has run: adding the tween is enough to make the body kinematic.
  EXPECT_TRUE(g->GetComponent<Rigidbody>()->isKinematic());
  Loop::RunFor(0.9f);
  EXPECT_NEAR(g->transform()->eulerAngles().y, 0.f, 1e-2f) << "initial delay";
  Loop::RunFor(1.2f);
  EXPECT_NEAR(g->transform()->eulerAngles().y, 90.f, 0.5f);
  // Switched off 2.1 s in, after the gate has reached 90 degrees. The three seconds that follow
  // are long enough for another pass to show if the tween were still working.
  tw->SetEnabled(false);
  Loop::RunFor(3.f);
  EXPECT_NEAR(g->transform()->eulerAngles().y, 90.f, 0.5f) << "stopped between passes";
}

}  // namespace
