/*
 * Checks how a seated dummy is swapped for its ragdoll and thrown out of the car, by wall contact,
 * by a wreck or by the older thrower. The fixture builds a car that carries both figures, the
 * ragdoll inactive until a throw releases it from the car. Most throws are started by calling the
 * thrower directly with a hand-made collision and a set speed, which makes the velocities exact;
 * one test drives into a real wall. Cameras and slow motion are checked as side effects of the
 * throw.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/crashtests/ui/FinishFollowingCamera.h"
#include "game/crashtests/ui/FinishTrigger.h"
#include "game/vehicle/dummy/CarManeken.h"
#include "game/vehicle/dummy/CarManekenLoad.h"
#include "game/vehicle/dummy/DisableAfter.h"
#include "game/vehicle/dummy/EjectableManeken.h"
#include "tests/support/CarTestRig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 0.01f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class DummyTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::test::Ground(2000.f);
  }
  struct Rig {
    CarController* car;
    CarManeken* seat;
    Character* ragdoll;
  };
  // A car seating a dummy, with its ragdoll hidden inside it.
  static Rig Car(bool withOldThrow = false) {
    // Filled in by the callback while BuildCar runs, then used below to return the rig.
    CarManeken* seat = nullptr;
    auto* car = engine::test::BuildCar<CarController>("Car", {0, 0.3f, 0}, 0.f, {}, [&](GameObject* root) {
      GameObject* seated = GameObject::Create("Dummy", root->transform());
      // Sits under the seated dummy so that the wreck test can check that the throw switches it
      // off.
      GameObject::Create("Fall", seated->transform())->AddComponent<FallDetection>();
      GameObject* rag = GameObject::Create("Ragdoll", root->transform());
      rag->transform()->SetLocalPosition({0, 1.2f, 0});
      GameObject* hips = GameObject::Create("Hips", rag->transform());
      hips->AddComponent<SphereCollider>();
      auto* body = hips->AddComponent<Rigidbody>();
      body->SetMass(40.f);
      auto* character = rag->AddComponent<Character>();
      // The tests read the throw's velocity from this body, so the hips stand for the whole
      // ragdoll.
      character->hips = body;
      // Hidden only after its parts are added and linked, so the throw has a complete figure to
      // show.
      rag->SetActive(false);
      seat = root->AddComponent<CarManeken>();
      seat->Maneken = seated;
      seat->EjectManeken = character;
      if (withOldThrow) root->AddComponent<ejectManeken>();
    });
    // The frame lets the new components start. EjectableManeken is not added here, yet the tests
    // fetch it from the car right after this.
    Frames(1);
    return {car, seat, seat->EjectManeken.get()};
  }
  static Collision WallContact(GameObject* wall) {
    // Only the object and its transform are filled in; contacts and relative velocity stay at
    // their defaults, so the throw has to come from the car's speed and the wall's tag.
    Collision c;
    c.gameObject = wall;
    c.transform = wall->transform();
    return c;
  }
  static GameObject* Wall(const Vector3& at) {
    GameObject* w = engine::test::Box("Wall", at, {30, 5, 4}, 1.f, false);
    // The tag marks the box as a wall for the throwers; tests that use one depend on it.
    w->SetTag("wall");
    return w;
  }
};

TEST_F(DummyTest, WallHitThrowsTheRagdollForwardAndUpFromTheCarSpeed) {
  Rig r = Car();
  auto* eject = r.car->GetComponent<EjectableManeken>();
  ASSERT_NE(eject, nullptr);  // every car seating a dummy gets the thrower
  r.car->speed = 100.f;
  // The wall stands 200 away, so the car cannot touch it and this call is the only contact.
  eject->OnCollisionEnter(WallContact(Wall({0, 2.5f, 200})));
  EXPECT_TRUE(log.Contains("EJECT COLLISION"));
  EXPECT_FALSE(r.seat->Maneken->activeSelf());
  EXPECT_TRUE(r.ragdoll->gameObject()->activeSelf());
  EXPECT_EQ(r.ragdoll->transform()->parent(), nullptr);
  // A speed of 100 gives 50 forwards, half the speed, and 35 upwards.
  ExpectNear(r.ragdoll->hips->velocity(), {0, 35, 50});
}

TEST_F(DummyTest, DrivingIntoAWallThrowsTheDummyOutAndShowsTheFinishCamera) {
  Rig r = Car();
  Wall({0, 2.5f, 40});
  GameObject* camObj = GameObject::Create("CarCamera");
  camObj->AddComponent<CarCamera>();
  GameObject* finish = GameObject::Create("Finish");
  auto* trigger = finish->AddComponent<FinishTrigger>();
  GameObject* slidingObj = GameObject::Create("Sliding");
  trigger->_slidingCamera = slidingObj->AddComponent<FinishFollowingCamera>();
  // Hidden first, so that finding it active later shows that the throw switched it on.
  slidingObj->SetActive(false);
  Frames(30);
  // 80 km/h is 22.2 m/s, so the wall at 40 is reached in under 2 s, well inside the 5 s limit.
  r.car->rigid->SetVelocity({0, 0, 80.f / 3.6f});
  engine::Loop::RunUntil([&] { return r.ragdoll->gameObject()->activeSelf(); }, 5.f);
  // The wait can also end by its time limit, so the throw is confirmed before its results are
  // read.
  ASSERT_TRUE(r.ragdoll->gameObject()->activeSelf());
  EXPECT_EQ(r.ragdoll->transform()->parent(), nullptr);
  EXPECT_GT(r.ragdoll->hips->velocity().z, 5.f);
  EXPECT_FALSE(camObj->activeSelf());
  EXPECT_TRUE(slidingObj->activeSelf());
  EXPECT_EQ(trigger->_slidingCamera->targetPos.get(), r.ragdoll->hips->transform());
}

TEST_F(DummyTest, WreckThrowDropsTheDummyAndHidesItThreeSecondsLater) {
  struct Case {
    float speed;
    Vector3 velocity;
  } cases[] = {{100.f, {0, 10, 50}}, {0.f, {0, 0, 0}}};
  for (const Case& c : cases) {
    Rig r = Car();
    r.car->speed = c.speed;
    r.car->GetComponent<EjectableManeken>()->EjectDriverWOFallDetection();
    ExpectNear(r.ragdoll->hips->velocity(), c.velocity);
    // The flag includes inactive objects, as the seated dummy may already be hidden.
    EXPECT_FALSE(r.seat->Maneken->GetComponentInChildren<FallDetection>(true)->enabled());
    // The hiding is bracketed: still shown at 2.5 s, gone at 3.5 s.
    engine::Loop::RunFor(2.5f);
    EXPECT_TRUE(r.ragdoll->gameObject()->activeSelf());
    EXPECT_NE(r.ragdoll->GetComponent<DisableAfter>(), nullptr);
    engine::Loop::RunFor(1.f);
    EXPECT_FALSE(r.ragdoll->gameObject()->activeSelf());
  }
}

TEST_F(DummyTest, OlderThrowSlowsTimeAndSwitchesCamerasOnceButTheDummyFliesEachTime) {
  GameObject* camObj = GameObject::Create("CarCamera");
  auto* cam = camObj->AddComponent<CarCamera>();
  GameObject::Create("Slide")->AddComponent<CamSlide>();
  Rig r = Car(true);
  auto* old = r.car->GetComponent<ejectManeken>();
  GameObject* follow = GameObject::Create("Follow");
  // The follow camera is linked by hand and has to be set before the contact.
  old->CamFol = follow->AddComponent<CameraFollow>();
  GameObject* wall = Wall({0, 2.5f, 200});
  // Read before the throw, which must also move the ragdoll 5 units forwards and not only give it
  // speed.
  Vector3 before = r.ragdoll->transform()->position();
  r.car->speed = 100.f;
  old->OnCollisionEnter(WallContact(wall));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
  EXPECT_EQ(cam->cameraMode, CarCamera::CameraMode::TOP);
  EXPECT_FALSE(camObj->activeSelf());
  EXPECT_EQ(old->CamFol->target.get(), r.ragdoll->hips->transform());
  EXPECT_TRUE(CamSlide::Instance->sliding);
  EXPECT_EQ(CamSlide::Instance->endPos.get(), r.ragdoll->hips->transform());
  // Cleared so that a second camera switch would show up as true again.
  CamSlide::Instance->sliding = false;  // a second start would set it again
  EXPECT_NEAR(r.ragdoll->transform()->position().z - before.z, 5.f, 0.01f);

  // Back to normal speed, so that a second slow-down by the next contact would be noticed.
  Time::SetTimeScale(1.f);
  old->OnCollisionEnter(WallContact(wall));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
  EXPECT_FALSE(CamSlide::Instance->sliding) << "the cameras switch once";

  // The newer thrower on the same car throws again on each wall contact.
  r.ragdoll->hips->SetVelocity({});
  // The hips' velocity was just cleared, so the value checked next comes from this throw alone.
  r.car->GetComponent<EjectableManeken>()->OnCollisionEnter(WallContact(wall));
  ExpectNear(r.ragdoll->hips->velocity(), {0, 35, 50});
}

TEST_F(DummyTest, SceneDummiesAreShownAtStart) {
  GameObject* a = GameObject::Create("A");
  // Starts hidden, so being active later can only be the loader's doing.
  a->SetActive(false);
  auto* load = GameObject::Create("Loader")->AddComponent<CarManekenLoad>();
  load->Manekens.emplace_back(a);
  Frames(2);
  EXPECT_TRUE(a->activeSelf());
}

}  // namespace
