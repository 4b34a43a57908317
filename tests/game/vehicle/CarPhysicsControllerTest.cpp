/*
 * Drives cars through staged crashes, drops, casts and resets and checks what the controller makes
 * of them. Contacts enter through ProcessContacts, which adds car-local positions and velocities
 * to running sums; HandleImpacts later raises onImpact for them and restarts a jittered interval.
 * The log reads those sums from inside the event, since they are cleared once it has been raised.
 * Tests let a car settle before they set its velocity or inputs, then step the loop at the fixed
 * time step and look at the controller's public state.
 */
#include "game/vehicle/CarPhysicsController.h"

#include "game/vehicle/disassemblecars/DisassemblePart.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "tests/support/PhysicsTestUtil.h"
#include "tests/support/CarTestRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using engine::test::BuildCar;

namespace {


// Copies the controller's sums at the moment of each event, because they read zero again
// afterwards. The listener holds the address of this log, so the log must stay in place for as
// long as the watched car is stepped.
struct ImpactLog {
  struct Event {
    float time;
    int count;
    Vector3 position, velocity;
    CarPhysicsController* other;
  };
  std::vector<Event> events;
  void Watch(CarPhysicsController* car) {
    car->onImpact.Add([this, car] {
      events.push_back({Time::time(), car->m_sumImpactCount, car->m_sumImpactPosition, car->m_sumImpactVelocity,
                        car->otherCarImpact.get()});
    });
  }
};

class CarPhysicsControllerTest : public engine::test::EngineTest {
 protected:
  // The base set-up runs first so that the ground is made in a fresh world. A test that calls
  // Loop::Reset has to lay the ground again itself if it needs one.
  void SetUp() override {
    EngineTest::SetUp();
    engine::test::Ground(2000.f);
  }
  // A car with a break-up manager whose front bumper only counts damage (it never sways or falls off).
  static CarPhysicsController* Car(const std::string& name, const Vector3& at, float yaw = 0.f) {
    return BuildCar<CarPhysicsController>(name, at, yaw, {}, [](GameObject* g) {
      auto* manager = g->AddComponent<DisassembleManager>();
      GameObject* bumper = GameObject::Create("FrontBamper", g->transform());
      bumper->transform()->SetLocalPosition({0, 0.5f, 2.1f});
      auto* part = bumper->AddComponent<DisassemblePart>();
      // Both values start equal, so the health that is missing later is exactly the damage passed
      // on.
      part->part_health = part->originalPartHealth = kProbeHealth;
      part->sway_step = 0.f;
      manager->parts.frontBamper = part;
    });
  }
  // Far above the largest hit expected here, 0.5 × 16 × 1.5 = 12, so the part does not run out of
  // health and cut a reading short.
  static constexpr float kProbeHealth = 1000.f;
  // Damage the break-up manager passed to the front bumper.
  static float BreakUpDamage(CarPhysicsController* car) {
    // A part left at 992 gives 8. This needs a car made by Car(), as a plain one has no manager to
    // read from.
    return kProbeHealth - car->DisassembleManager->parts.frontBamper->part_health;
  }
  static void Seconds(float s) {
    // Adding a half rounds to the nearest whole step: with a 0.02 s step, 0.5 s gives 25 steps
    // even if the division yields 24.9999. A span under half a step runs none.
    int n = static_cast<int>(s / Time::fixedDeltaTime() + 0.5f);
    for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
  }
  // The box is 5 high and 4 deep, so a centre at y 2.5 stands it on the ground and its near face
  // lies 2 m before the centre: z 40 puts the face at 38.
  static GameObject* Wall(const Vector3& at) { return engine::test::Box("Wall", at, {30, 5, 4}, 1.f, false); }
};

TEST_F(CarPhysicsControllerTest, WallAtEightyGivesOneAveragedBackwardImpactWithoutOtherCar) {
  Wall({0, 2.5f, 40});
  CarPhysicsController* car = Car("Car", {0, 0.2f, 0});
  ImpactLog log;
  log.Watch(car);
  Seconds(1.f);
  // 80 km/h divided by 3.6 is about 22.2 m/s, set at once so that the hit speed does not depend on
  // the engine.
  car->rigid->SetVelocity(car->transform()->forward() * (80.f / 3.6f));
  Seconds(4.f);
  ASSERT_GE(log.events.size(), 1u);
  const auto& e = log.events.front();
  EXPECT_LT(e.velocity.z, -15.f) << "car-local velocity points backwards";
  EXPECT_NEAR(e.velocity.x, 0.f, 2.f);
  EXPECT_GT(e.position.z, 1.5f) << "at the car's front";
  EXPECT_EQ(e.other, nullptr);
  EXPECT_EQ(log.events.size(), 1u) << "a single crash makes a single event";
  // Break-up vector about -22 / 50 along z, magnitude 80 × 0.2, times a random 0.5 .. 1.5.
  EXPECT_LT(car->localVector.z, -0.3f);
  // The vector is about 22.2 / 50 = 0.44 long, so damage is near 0.44 × 16 = 7.1 before the random
  // factor, or 3.6 to 10.7 after it. The limits of 2.4 and 12 leave room for speed lost on the
  // way.
  EXPECT_GT(BreakUpDamage(car), 0.3f * 16.f * 0.5f);
  EXPECT_LT(BreakUpDamage(car), 0.5f * 16.f * 1.5f);
  EXPECT_TRUE(car->DisassembleManager);
  EXPECT_FALSE(car->repaired);
  EXPECT_EQ(car->m_sumImpactCount, 0) << "sums are cleared after the event";
}

TEST_F(CarPhysicsControllerTest, HeadOnCarsNameEachOther) {
  CarPhysicsController* a = Car("A", {0, 0.2f, 0});
  // Turned by 180 degrees, so B's own forward is world -z and both cars should see the other come
  // at them along negative local z.
  CarPhysicsController* b = Car("B", {0, 0.2f, 30}, 180.f);
  a->gameObject()->SetTag("Player");
  b->gameObject()->SetTag("AI");
  ImpactLog la, lb;
  la.Watch(a);
  lb.Watch(b);
  Seconds(1.f);
  a->rigid->SetVelocity({0, 0, 12});
  b->rigid->SetVelocity({0, 0, -12});
  Seconds(3.f);
  ASSERT_FALSE(la.events.empty());
  ASSERT_FALSE(lb.events.empty());
  EXPECT_EQ(la.events.front().other, b);
  EXPECT_EQ(lb.events.front().other, a);
  // The cars close at up to 24 m/s, so -10 leaves a wide margin for drag and for averaging over
  // several contacts.
  EXPECT_LT(la.events.front().velocity.z, -10.f);
  EXPECT_LT(lb.events.front().velocity.z, -10.f);
}

TEST_F(CarPhysicsControllerTest, RammingAndPushingForSecondsRaisesAtMostOneEventPerInterval) {
  CarPhysicsController* a = Car("A", {0, 0.2f, 0});
  // Standing sideways, B offers its flank, and A can keep shoving it after the first hit.
  CarPhysicsController* b = Car("B", {0, 0.2f, 12.f}, 90.f);
  b->gameObject()->SetTag("AI");
  ImpactLog log;
  log.Watch(a);
  Seconds(1.f);
  a->rigid->SetVelocity({0, 0, 20});
  // Throttle stays on after the ram so that contact lasts well past one interval.
  a->gasInput = 1.f;
  Seconds(4.f);
  ASSERT_GE(log.events.size(), 1u);
  for (size_t i = 1; i < log.events.size(); ++i) {
    float gap = log.events[i].time - log.events[i - 1].time;
    // 0.12 s is the shortest jittered interval; the small slack covers rounding in float times.
    EXPECT_GE(gap, 0.12f - 1e-4f) << i;
  }
}

// Feeds one strong contact batch every physics step, as a long scrape would.
struct ContactFeeder : Component {
  CarPhysicsController* car = nullptr;
  Collider* other = nullptr;
  // A member rather than a local, because the collision's span only points at it.
  ContactPoint point;
  void FixedUpdate() override {
    Collision c;
    c.collider = other;
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    c.relativeVelocity = {0, 0, -10};
    // Recomputed from the car's present pose each step, so the local position stays at z 2 and the
    // average must come out as 2 too.
    point.point = car->transform()->TransformPoint({0, 0.5f, 2.f});
    point.normal = Vector3::back;
    c.contacts = std::span<const ContactPoint>(&point, 1);
    // The car is standing still and closes on nothing, so the batch counts through the forced
    // entry path, as 10 m/s is above the minimum entry speed.
    car->ProcessContacts(c, true);
  }
};

TEST_F(CarPhysicsControllerTest, ContinuousContactsGiveOneAveragedEventPerJitteredInterval) {
  CarPhysicsController* car = Car("Car", {0, 0.2f, 0});
  GameObject* wall = Wall({0, 2.5f, 40});
  ImpactLog log;
  log.Watch(car);
  Seconds(0.5f);
  auto* feeder = car->gameObject()->AddComponent<ContactFeeder>();
  feeder->car = car;
  // The wall stands far ahead and is never touched; it only lends a collider that belongs to no
  // car.
  feeder->other = wall->GetComponent<Collider>();
  Seconds(6.f);
  // Even with the longest gap of 0.28 s, six seconds hold 21 intervals.
  ASSERT_GE(log.events.size(), 20u);
  float dt = Time::fixedDeltaTime();
  for (size_t i = 1; i < log.events.size(); ++i) {
    float gap = log.events[i].time - log.events[i - 1].time;
    EXPECT_GE(gap, 0.12f - 1e-4f) << i;
    // An event can be raised only on a physics step, so a gap may overrun the longest interval by
    // up to one step.
    EXPECT_LE(gap, 0.28f + dt + 1e-4f) << i;
    EXPECT_GE(log.events[i].count, 5);
    EXPECT_NEAR(log.events[i].velocity.z, -10.f, 1e-3f) << "the mean, not the sum";
    EXPECT_NEAR(log.events[i].position.z, 2.f, 1e-3f);
  }
}

TEST_F(CarPhysicsControllerTest, ProcessContactsCountsClosingContactsAndFastEntries) {
  struct Case {
    bool forceImpact;
    float closing;          // the car's speed into the wall along the contact normal
    Vector3 relativeVelocity;
    bool counted;
  } cases[] = {
      {false, 5.f, {0, 0, -5}, true},     // a stay that closes fast
      {false, 0.3f, {0, 0, -0.3f}, false},  // resting
      {false, -2.f, {0, 0, 2}, false},    // separating
      {true, 0.f, {0, 0, -3}, true},      // an entry faster than the minimum speed counts regardless
      {true, 0.f, {0, 0, -1.5f}, false},  // a slow entry needs closing
  };
  for (const auto& c : cases) {
    // Drops the previous case's car and wall, so the ground and wall must be built again below.
    Loop::Reset();
    engine::test::Ground(2000.f);
    GameObject* wall = Wall({0, 2.5f, 40});
    // Hung 50 m up without gravity, the car touches nothing, and the sums hold only what the test
    // feeds in.
    CarPhysicsController* car = Car("Car", {0, 50, 0});
    car->rigid->SetUseGravity(false);
    Seconds(0.1f);
    car->rigid->SetVelocity({0, 0, c.closing});
    // Spin would add to the speed at the off-centre contact point and blur the closing speed of
    // the case.
    car->rigid->SetAngularVelocity(Vector3::zero);
    ContactPoint point;
    point.point = car->transform()->TransformPoint({0.5f, 0.5f, 2.1f});
    point.normal = Vector3::back;  // toward the car
    Collision col;
    col.collider = wall->GetComponent<Collider>();
    col.gameObject = wall;
    col.transform = wall->transform();
    col.relativeVelocity = c.relativeVelocity;
    col.contacts = std::span<const ContactPoint>(&point, 1);
    // The sums are emptied by hand so that the single contact can be read back directly, with no
    // averaging involved.
    car->m_sumImpactCount = 0;
    car->m_sumImpactPosition = car->m_sumImpactVelocity = Vector3::zero;
    car->ProcessContacts(col, c.forceImpact);
    EXPECT_EQ(car->m_sumImpactCount, c.counted ? 1 : 0) << c.closing << " " << c.forceImpact;
    if (c.counted) {
      EXPECT_NEAR(Vector3::Distance(car->m_sumImpactPosition, {0.5f, 0.5f, 2.1f}), 0.f, 1e-3f) << "car-local";
      // The car is not rotated, so its local velocity equals the world one given in the case.
      EXPECT_NEAR(Vector3::Distance(car->m_sumImpactVelocity, c.relativeVelocity), 0.f, 1e-3f);
    }
  }
}

TEST_F(CarPhysicsControllerTest, EventIntervalIsJitteredBetweenPointTwelveAndPointTwentyEight) {
  CarPhysicsController* car = Car("Car", {0, 0.2f, 0});
  Seconds(1.f);
  // Both start outside what the draws should reach: if no gap were positive, hi would stay 0 and
  // the last check would fail.
  float lo = 1.f, hi = 0.f;
  for (int i = 0; i < 200; ++i) {
    // Puts the last impact far in the past, so the interval has run out and each call raises an
    // event.
    car->m_lastImpactTime = -10.f;
    car->m_sumImpactCount = 1;
    float before = Time::time();
    car->HandleImpacts();
    // The stored time is now plus a jitter of -0.08 to 0.08 s. Added to the base of 0.2 s, that
    // gives the 0.12 to 0.28 s checked below.
    float gap = car->m_lastImpactTime - before;
    lo = std::min(lo, gap);
    hi = std::max(hi, gap);
  }
  EXPECT_GE(lo + 0.2f, 0.12f - 1e-5f);
  EXPECT_LE(hi + 0.2f, 0.28f + 1e-5f);
  // The range must also be used, not just respected: 200 draws should come within 0.03 s of either
  // end.
  EXPECT_LT(lo + 0.2f, 0.15f);
  EXPECT_GT(hi + 0.2f, 0.25f);
}

TEST_F(CarPhysicsControllerTest, VelocityIsClampedPerAxis) {
  struct Case {
    // The limits are 100 m/s sideways and lengthwise and 40 m/s vertically. In the last case both
    // axes are cut separately, where scaling the whole vector would have changed their ratio
    // differently.
    Vector3 v, held;
  } cases[] = {{{0, -60, 0}, {0, -40, 0}}, {{400.f / 3.6f, 0, 0}, {100, 0, 0}}, {{0, 45, -150}, {0, 40, -100}}};
  for (const auto& c : cases) {
    Loop::Reset();
    CarPhysicsController* car = Car("Car", {0, 500, 0});
    Rigidbody* rb = car->rigid.get();
    rb->SetUseGravity(false);
    // Without drag or gravity, a change in velocity can come only from the clamp.
    rb->SetDrag(0.f);
    Seconds(0.1f);
    rb->SetVelocity(c.v);
    Seconds(0.02f);
    Vector3 v = rb->velocity();
    EXPECT_NEAR(v.x, c.held.x, 0.5f);
    EXPECT_NEAR(v.y, c.held.y, 0.5f);
    EXPECT_NEAR(v.z, c.held.z, 0.5f);
  }
}

TEST_F(CarPhysicsControllerTest, SteeringInTheAirRollsTheCar) {
  struct Case {
    float steer;
    float rollAfterHalfSecond;  // degrees, signed
  } cases[] = {{1.f, -50.f}, {0.f, 0.f}, {-0.5f, 25.f}};
  for (const auto& c : cases) {
    Loop::Reset();
    CarPhysicsController* car = Car("Car", {0, 500, 0});
    car->rigid->SetUseGravity(false);
    Seconds(0.1f);
    // The roll applies to an airborne car, so the flag must be set before steering begins.
    ASSERT_TRUE(car->airtimeNow);
    car->steerInput = c.steer;
    Quaternion start = car->transform()->rotation();
    Seconds(0.5f);
    // Expressed in the starting frame, so the z angle is roll about the car's own length.
    Quaternion delta = Quaternion::Inverse(start) * car->transform()->rotation();
    float z = delta.eulerAngles().z;
    // Euler angles run from 0 to 360; 310 becomes -50, which can be compared with the signed
    // value.
    if (z > 180.f) z -= 360.f;
    EXPECT_NEAR(z, c.rollAfterHalfSecond, 2.5f) << c.steer;
  }
}

TEST_F(CarPhysicsControllerTest, ManualResetTwiceWithinTheCooldownResetsOnce) {
  CarPhysicsController* car = Car("Car", {0, 0.2f, 0});
  Seconds(1.f);
  car->transform()->SetRotation(Quaternion::Euler(0, 30, 170));  // upside down
  Seconds(0.5f);
  Vector3 before = car->transform()->position();
  car->ManualResetCar();
  EXPECT_TRUE(car->manualResetOnCooldown);
  EXPECT_NEAR(car->transform()->position().y, before.y + 3.f, 1e-3f);
  // The heading is not kept: the car was turned to 30 degrees and has to stand at 45 after the
  // reset.
  EXPECT_NEAR(car->transform()->eulerAngles().y, 45.f, 0.5f);
  EXPECT_NEAR(car->transform()->up().y, 1.f, 1e-3f);
  // Long enough to drop back from the 3 m lift, yet still inside the cooldown.
  Seconds(1.f);
  Vector3 landed = car->transform()->position();
  car->ManualResetCar();
  EXPECT_NEAR(car->transform()->position().y, landed.y, 1e-3f) << "ignored on cooldown";
  // Together with the second above, 3.6 s have passed since the reset that counted; the ignored
  // call must not have extended the cooldown.
  Seconds(2.6f);
  EXPECT_FALSE(car->manualResetOnCooldown);

  car->rigid->SetIsKinematic(true);
  Vector3 held = car->transform()->position();
  car->ManualResetCar();
  // A refused reset must not start a cooldown either.
  EXPECT_FALSE(car->manualResetOnCooldown);
  EXPECT_NEAR(car->transform()->position().y, held.y, 1e-3f) << "a kinematic car is left alone";
}

TEST_F(CarPhysicsControllerTest, CooldownHoldsWhileThePauseHolds) {
  CarPhysicsController* car = Car("Car", {0, 0.2f, 0});
  Seconds(0.5f);
  car->ManualResetCar();
  Time::SetTimeScale(0.f);
  // Frames go by but scaled time stands still, so a cooldown counted in frames or real time would
  // end here.
  Frames(600);
  EXPECT_TRUE(car->manualResetOnCooldown);
  Time::SetTimeScale(1.f);
  Frames(240);
  EXPECT_FALSE(car->manualResetOnCooldown);
}

TEST_F(CarPhysicsControllerTest, CastsSkipTheCarsOwnCollidersAndRestoreTheirLayers) {
  Wall({0, 2.5f, 20});
  CarPhysicsController* car = Car("Car", {0, 0.2f, 0});
  // A second collider on the chassis object: both must get their layer back.
  GameObject* chassis = car->transform()->Find("Chassis")->gameObject();
  // An unusual layer, so that putting back the default one instead of the saved one would show.
  chassis->SetLayer(9);
  chassis->AddComponent<BoxCollider>()->SetSize({1, 0.3f, 1});
  Seconds(0.2f);
  // The box was added after the car was built, so the controller's list of its own colliders has
  // to be gathered again.
  car->FindColliders(car->GetComponentsInChildren<Collider>(true));
  Vector3 inside = car->transform()->TransformPoint({0, 0.6f, 0});
  float d = car->SphereRaycastOthers(inside, Vector3::forward, 0.3f, 100.f, Physics::DefaultRaycastLayers);
  // The wall's face is at 20 - 2 = 18, and a sphere stops one radius earlier, at 17.7.
  EXPECT_NEAR(d, 20.f - 2.f - 0.3f - inside.z, 0.1f);
  Vector3 p = car->RaycastOthers(inside, inside + Vector3::forward * 50.f, Physics::DefaultRaycastLayers);
  EXPECT_NEAR(p.z, 18.f, 0.05f);
  Vector3 back = inside + Vector3::back * 30.f;
  // A miss returns the end point of the ray, and the sphere cast below returns its full length, so
  // callers need no separate hit flag.
  EXPECT_EQ(car->RaycastOthers(inside, back, Physics::DefaultRaycastLayers), back) << "nothing behind";
  EXPECT_EQ(car->SphereRaycastOthers(inside, Vector3::back, 0.3f, 30.f, Physics::DefaultRaycastLayers), 30.f);
  EXPECT_EQ(chassis->layer(), 9);
  // Without the ignore step the car's own chassis is what a ray from inside meets first going down.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(inside + Vector3::up * 5.f, Vector3::down, hit, 10.f));
  EXPECT_EQ(hit.collider->attachedRigidbody(), car->rigid.get());
  Vector3 down = car->RaycastOthers(inside + Vector3::up * 5.f, inside + Vector3::down * 5.f, Physics::DefaultRaycastLayers);
  EXPECT_NEAR(down.y, 0.f, 0.05f) << "the casts see the ground under the car";
}

TEST_F(CarPhysicsControllerTest, SlowEntryAddsNothingButClosingStaysStillCount) {
  CarPhysicsController* car = Car("Car", {0, 0.2f, 0});
  // The near face is at z 2.5, just ahead of the bumper, which leaves no run-up to gain speed.
  Wall({0, 2.5f, 4.5f});
  Seconds(1.f);
  car->gasInput = 0.3f;  // creeps into the wall well under 5 m/s
  ImpactLog log;
  log.Watch(car);
  Seconds(3.f);
  EXPECT_EQ(BreakUpDamage(car), 0.f);
  EXPECT_EQ(car->localVector, Vector3::zero);
  EXPECT_TRUE(car->repaired);
}

TEST_F(CarPhysicsControllerTest, LandingFlatFromAboveBreaksNothing) {
  // A fall from 6 m lands at roughly 10 m/s, so it is the contact direction and not a low speed
  // that keeps the car whole.
  CarPhysicsController* car = Car("Car", {0, 6.f, 0});
  for (auto& w : car->allWheelColliders) w->wheelCollider()->radius = 0.01f;  // land on the chassis
  Seconds(3.f);
  EXPECT_EQ(BreakUpDamage(car), 0.f) << "normal along the car's up scales the hit to nothing";
  EXPECT_TRUE(car->repaired);
}

TEST_F(CarPhysicsControllerTest, AnimatedObstaclePushesUpAtEntryAndWhileTouching) {
  GameObject* pad = engine::test::Box("Pad", {0, 0.25f, 6}, {6, 0.5f, 3}, 1.f, false);
  pad->SetTag("AnimatedObstacle");
  CarPhysicsController* car = Car("Car", {0, 0.2f, 0});
  Seconds(1.f);
  car->rigid->SetVelocity({0, 0, 8});
  float highest = 0.f;
  for (int i = 0; i < 100; ++i) {
    // Height is sampled in short slices because the car may have come down again by the end.
    Seconds(0.02f);
    highest = std::max(highest, car->transform()->position().y);
  }
  // The pad is only 0.5 m high, so reaching 2 m takes the upward push and not just driving over
  // it.
  EXPECT_GT(highest, 2.f);
}

TEST_F(CarPhysicsControllerTest, ACarWithoutBreakUpManagerStillCrashes) {
  Wall({0, 2.5f, 30});
  // No set-up callback is given, so no manager is added and the crash has to be handled without
  // one.
  CarPhysicsController* car = BuildCar<CarPhysicsController>("Plain", {0, 0.2f, 0});
  ImpactLog log;
  log.Watch(car);
  Seconds(1.f);
  EXPECT_FALSE(car->DisassembleManager);
  car->rigid->SetVelocity({0, 0, 20});
  Seconds(3.f);
  EXPECT_FALSE(car->repaired);
  EXPECT_LT(car->localVector.z, 0.f);
  EXPECT_GE(log.events.size(), 1u);
  CarImpactSource* source = car;
  // Listeners that know only the interface must reach the very same event object.
  EXPECT_EQ(&source->ImpactEvent(), &car->onImpact);
}

TEST_F(CarPhysicsControllerTest, NitroFlagFollowsBoostAndTank) {
  CarPhysicsController* car = Car("Car", {0, 0.2f, 0});
  Seconds(0.1f);
  car->boostInput = 2.f;
  Seconds(0.04f);
  EXPECT_TRUE(car->NOS_NOW);
  // Boost is still 2, so the low tank alone has to clear the flag.
  car->NoS = 4.f;
  Seconds(0.04f);
  EXPECT_FALSE(car->NOS_NOW);
  car->NoS = 50.f;
  // Now the tank is full enough and the weak boost alone has to keep the flag off.
  car->boostInput = 1.2f;
  Seconds(0.04f);
  EXPECT_FALSE(car->NOS_NOW);
}

TEST_F(CarPhysicsControllerTest, AWallAfterACarClearsOtherCar) {
  Wall({0, 2.5f, 40});
  CarPhysicsController* a = Car("A", {0, 0.2f, 0});
  CarPhysicsController* b = Car("B", {0, 0.2f, 10});
  b->gameObject()->SetTag("AI");
  Seconds(1.f);
  a->rigid->SetVelocity({0, 0, 15});
  Seconds(1.f);
  EXPECT_EQ(a->otherCarImpact.get(), b);
  // Moved well past the wall's 15 m half width, so A's next hit is the wall and not B again.
  b->transform()->SetPosition({50, 0.2f, 10});
  a->rigid->SetVelocity({0, 0, 20});
  Seconds(3.f);
  EXPECT_EQ(a->otherCarImpact.get(), nullptr);
}

}  // namespace
