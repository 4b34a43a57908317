/*
 * Checks when trigger colliders report, to whom, and that they never push. The tests place a
 * trigger, let a body or a static collider overlap it, and read the Recorder's tenter, tstay and
 * texit entries, kept apart from the enter and exit of solid contacts. A pair needs a body on at
 * least one side to be reported.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/PhysicsTestUtil.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class TriggerTest : public EngineTest {};

void Steps(int n) {
  for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
}

// Makes a trigger with no Rigidbody, so it is static and reports only what brings a body along.
GameObject* Zone(const Vector3& at, const Vector3& size) {
  GameObject* z = GameObject::Create("Zone");
  z->transform()->SetPosition(at);
  auto* c = z->AddComponent<BoxCollider>();
  c->SetSize(size);
  c->SetIsTrigger(true);
  return z;
}

TEST_F(TriggerTest, BodyPassingThroughAStaticTriggerEntersStaysAndExits) {
  GameObject* zone = Zone({0, 0, 5}, {4, 4, 2});
  auto* zoneRec = zone->AddComponent<Recorder>();
  GameObject* box = Box("Box", {0, 0, 0});
  auto* rb = box->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  auto* boxRec = box->AddComponent<Recorder>();
  Steps(1);
  // The zone spans z from 4 to 6. At 10 m/s the box's front reaches it after 0.35 s and its back
  // leaves after 0.65 s, so about 15 of the 100 steps overlap.
  rb->SetVelocity({0, 0, 10});
  Steps(100);
  EXPECT_EQ(zoneRec->Count("tenter"), 1);
  EXPECT_GT(zoneRec->Count("tstay"), 0);
  EXPECT_EQ(zoneRec->Count("texit"), 1);
  EXPECT_EQ(boxRec->Count("tenter"), 1);
  EXPECT_EQ(boxRec->First("tenter")->other, zone->GetComponent<Collider>());
  // A trigger never pushes and never makes a collision report.
  EXPECT_NEAR(rb->velocity().z, 10.f, 1e-3f);
  EXPECT_EQ(boxRec->Count("enter"), 0);
}

TEST_F(TriggerTest, StaticColliderNeverEntersAStaticTrigger) {
  GameObject* zone = Zone({0, 0, 0}, {4, 4, 4});
  auto* rec = zone->AddComponent<Recorder>();
  Box("Wall", {0, 0, 0}, {1, 1, 1}, 1.f, false);
  Steps(10);
  EXPECT_TRUE(rec->log.empty());
}

TEST_F(TriggerTest, TriggerOnABodyDetectsStaticCollidersAndNotItsOwnBody) {
  GameObject* car = Box("Car", {0, 0, 0});
  car->GetComponent<Rigidbody>()->SetUseGravity(false);
  GameObject* detector = GameObject::Create("Detector", car->transform());
  auto* sphere = detector->AddComponent<SphereCollider>();
  sphere->SetRadius(5.f);
  sphere->SetIsTrigger(true);
  auto* rec = detector->AddComponent<Recorder>();
  GameObject* wall = Box("Wall", {3, 0, 0}, {1, 1, 1}, 1.f, false);
  Steps(5);
  // A radius of 5 takes in the car's own box as well as the wall, so a count of one shows that the
  // car's collider is left out.
  EXPECT_EQ(rec->Count("tenter"), 1);
  EXPECT_EQ(rec->First("tenter")->other, wall->GetComponent<Collider>());
  EXPECT_EQ(sphere->attachedRigidbody(), car->GetComponent<Rigidbody>());
}

TEST_F(TriggerTest, SwitchingToTriggerAtRunTimeLetsTheBodyFallThrough) {
  GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, 1.f, false);
  GameObject* box = Box("Box", {0, 0.5f, 0});
  auto* rec = box->AddComponent<Recorder>();
  Steps(10);
  EXPECT_EQ(rec->Count("enter"), 1);
  // The solid contact ends with an exit and the same pair goes on as a trigger overlap, whereas a
  // collider switched off leaves without an exit.
  floor->GetComponent<Collider>()->SetIsTrigger(true);
  Steps(30);
  EXPECT_EQ(rec->Count("exit"), 1);
  EXPECT_GE(rec->Count("tenter"), 1);
  EXPECT_LT(box->transform()->position().y, 0.f);
}

}  // namespace
}  // namespace engine::test
