/*
 * Checks that physics keeps working when bodies, colliders, joints or whole scenes go away during
 * use, even from inside a collision report. After each removal the scene is stepped further, and a
 * raycast or a box coming to rest shows that the world still answers correctly.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "tests/support/PhysicsTestUtil.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class LifetimeTest : public EngineTest {};

void Steps(int n) {
  for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
}

// Destroys the other object, and its own collider, from inside the report.
struct Wrecker : Component {
  // Counts the reports, so a second one after the destruction would show.
  int hits = 0;
  void OnCollisionEnter(const Collision& c) override {
    ++hits;
    Destroy(c.gameObject);
    if (auto* own = GetComponent<Collider>()) Destroy(own);
  }
};

TEST_F(LifetimeTest, DestroyingWhatWasHitInsideTheReportIsSafe) {
  GameObject* a = Box("A", {0, 0, 0});
  a->GetComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* b = Box("B", {0, 2.0f, 0});
  auto* w = a->AddComponent<Wrecker>();
  b->AddComponent<Recorder>();
  // The floor's top is at -2.5, so the ray from y = 5 meets it after 7.5 m, within its reach of
  // 10, but only if A's collider and B are both gone.
  Box("Floor", {0, -3, 0}, {10, 1, 10}, 1.f, false);
  Steps(80);
  EXPECT_EQ(w->hits, 1);
  EXPECT_EQ(GameObject::Find("B"), nullptr);
  // What is left still steps and casts: the ray passes where A's collider was.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down, hit, 10.f));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Floor");
}

TEST_F(LifetimeTest, RemovingBodiesJointsAndCollidersWhileTouchingIsSafe) {
  Ground();
  GameObject* car = Box("Car", {0, 0.5f, 0}, {2, 1, 4}, 100.f);
  GameObject* door = Box("Door", {1.1f, 0.5f, 0}, {0.2f, 1, 1}, 5.f);
  auto* hinge = door->AddComponent<HingeJoint>();
  hinge->SetConnectedBody(car->GetComponent<Rigidbody>());
  hinge->SetAxis(Vector3::up);
  Steps(10);
  // The hinge outlives the body it was connected to, and the steps between removals make each one
  // act on a world that has already run without the previous part.
  Destroy(car->GetComponent<Rigidbody>());  // the hinge falls back to the world
  Steps(10);
  door->GetComponent<Rigidbody>()->SetEnabled(false);
  Steps(5);
  door->GetComponent<Rigidbody>()->SetEnabled(true);
  Destroy(door->GetComponent<Collider>());
  Steps(5);
  Destroy(car);
  Destroy(door);
  Steps(5);
  Box("Again", {0, 3, 0});
  Steps(60);
  EXPECT_NEAR(GameObject::Find("Again")->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(LifetimeTest, UnloadingEverythingAndRebuildingStartsAFreshWorld) {
  for (int round = 0; round < 3; ++round) {
    // Each round reuses the same names and places, so anything left from the round before could be
    // found by name or block the fall.
    Loop::Reset();
    Ground();
    Box("Box", {0, 2, 0});
    Steps(40);
    EXPECT_NEAR(GameObject::Find("Box")->transform()->position().y, 0.5f, 0.05f) << round;
  }
}

}  // namespace
}  // namespace engine::test
