/*
 * Checks what listeners are told when bodies touch, rest and part, and which body a collider
 * counts toward as objects change parent, layer or state. The tests build a small scene, advance
 * it with Steps, then read positions, raycasts or the entries a Recorder has logged. A Recorder
 * has to be added before the steps whose reports it should hold. The step counts leave time for a
 * fall or a push to finish, so a changed height or speed means working them out again.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/PhysicsTestUtil.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class ContactReportTest : public EngineTest {};

// One fixed step per frame keeps counts simple.
void Steps(int n) {
  for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
}

// The box centre drops 1.5 m, from 2 to 0.5, which takes about 0.55 s or 28 steps; the rest of the
// 60 steps supply the stay reports.
TEST_F(ContactReportTest, FallingBoxGetsEnterThenStayWithNormalTowardItself) {
  GameObject* ground = Ground();
  auto* groundRec = ground->AddComponent<Recorder>();
  GameObject* box = Box("Box", {0, 2.f, 0});
  auto* rec = box->AddComponent<Recorder>();
  Steps(60);

  // Stops the test unless an enter was logged, because the entry fetched below is dereferenced
  // unchecked.
  ASSERT_EQ(rec->Count("enter"), 1);
  EXPECT_GT(rec->Count("stay"), 10);
  const auto* e = rec->First("enter");
  EXPECT_EQ(e->other, ground->GetComponent<Collider>());
  EXPECT_GT(e->contacts, 0);
  // Normal toward the box (up); the ground stands still and the box fell: relative velocity is up.
  EXPECT_GT(e->normal.y, 0.9f);
  EXPECT_GT(e->relativeVelocity.y, 4.f);  // about sqrt(2 g 1.5) before the solver stopped it
  EXPECT_GT(e->impulse.y, 0.f);
  // The static ground is told the mirror image.
  const auto* g = groundRec->First("enter");
  ASSERT_NE(g, nullptr);
  EXPECT_LT(g->normal.y, -0.9f);
  EXPECT_LT(g->relativeVelocity.y, -4.f);
  EXPECT_LT(g->impulse.y, 0.f);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(ContactReportTest, LiftingTheBoxAwayEndsTheContactWithOneExit) {
  Ground();
  GameObject* box = Box("Box", {0, 0.5f, 0});
  auto* rec = box->AddComponent<Recorder>();
  Steps(5);
  ASSERT_EQ(rec->Count("enter"), 1);
  // Two steps are enough for the exit to be reported, while the box, now falling from 5 m, is
  // still far from a second contact.
  box->transform()->SetPosition({0, 5, 0});
  Steps(2);
  EXPECT_EQ(rec->Count("exit"), 1);
  EXPECT_EQ(rec->log.back().kind, "exit");
  EXPECT_EQ(rec->log.back().contacts, 0);
}

// The collider sits on a child, the Rigidbody and the Recorder on the parent, so an enter logged
// here shows that reports reach the body's object. Half the chassis height of 0.5 gives the
// resting height of 0.25.
TEST_F(ContactReportTest, CompoundChildReportsAsItsOwnColliderToTheBodyObject) {
  Ground();
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition({0, 1.f, 0});
  car->AddComponent<Rigidbody>()->SetMass(10.f);
  auto* rec = car->AddComponent<Recorder>();
  GameObject* chassis = GameObject::Create("Chassis", car->transform());
  auto* chassisCol = chassis->AddComponent<BoxCollider>();
  chassisCol->SetSize({2, 0.5f, 4});
  Steps(50);
  ASSERT_GE(rec->Count("enter"), 1);
  EXPECT_EQ(chassisCol->attachedRigidbody(), car->GetComponent<Rigidbody>());
  EXPECT_NEAR(car->transform()->position().y, 0.25f, 0.05f);
}

TEST_F(ContactReportTest, IgnoredLayersPassThroughAndLayerChangesTakeEffectAtOnce) {
  GameObject* ground = Ground();
  ground->SetLayer(9);
  GameObject* box = Box("Box", {0, 1.f, 0});
  box->SetLayer(10);
  Physics::IgnoreLayerCollision(9, 10);
  Steps(40);
  EXPECT_LT(box->transform()->position().y, -1.f);

  // About 0.8 s of falling has left the box at nearly 8 m/s, which it would otherwise carry into
  // the second drop.
  box->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
  box->transform()->SetPosition({0, 1.f, 0});
  box->SetLayer(0);
  Steps(60);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(ContactReportTest, KinematicMoverPushesWithItsVelocity) {
  Ground();
  GameObject* pusher = Box("Pusher", {-2.f, 0.5f, 0}, {1, 1, 1});
  auto* rb = pusher->GetComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  GameObject* box = Box("Box", {0.f, 0.5f, 0});
  auto* rec = box->AddComponent<Recorder>();
  Steps(5);
  // The facing sides start 1 m apart, so contact comes after about 10 of the 40 moves and the rest
  // push the box. One step per move keeps each target just 0.1 m ahead.
  for (int i = 0; i < 40; ++i) {
    rb->MovePosition(pusher->transform()->position() + Vector3{0.1f, 0, 0});
    Steps(1);
  }
  EXPECT_GT(box->transform()->position().x, 1.5f);
  const Recorder::Entry* hit = nullptr;
  // The box also touches the ground, so the search goes by collider and keeps the first match.
  // Iterating by reference matters: hit must point into the log, not at a loop copy.
  for (auto& e : rec->log) {
    if (!hit && e.kind == "enter" && e.other == pusher->GetComponent<Collider>()) hit = &e;
  }
  ASSERT_NE(hit, nullptr);
  EXPECT_NEAR(hit->relativeVelocity.x, 5.f, 0.6f);  // 0.1 m per 0.02 s step
  EXPECT_GT(hit->normal.x, 0.9f) << "normal points from the pusher toward the box";
}

TEST_F(ContactReportTest, KinematicParentCarriesItsChildren) {
  GameObject* platform = Box("Platform", {0, 0, 0}, {4, 0.2f, 4});
  platform->GetComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* post = GameObject::Create("Post", platform->transform());
  post->transform()->SetLocalPosition({0, 1, 0});
  post->AddComponent<BoxCollider>();
  Steps(2);
  // The post has no body of its own. Its collider must end up around {3, 1, 0}, in the path of the
  // ray along z.
  platform->GetComponent<Rigidbody>()->MovePosition({3, 0, 0});
  Steps(2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 1, -5}, Vector3::forward, hit, 10.f));
  EXPECT_EQ(hit.collider, post->GetComponent<Collider>());
}

TEST_F(ContactReportTest, SwitchingAColliderOffDropsWhatRestsOnIt) {
  GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, 1.f, false);
  GameObject* box = Box("Box", {0, 0.5f, 0});
  auto* rec = box->AddComponent<Recorder>();
  Steps(10);
  // Unlike a box moved away from the ground, one whose support is switched off gets no exit, so
  // enter and exit do not always pair up.
  floor->GetComponent<Collider>()->SetEnabled(false);
  Steps(30);
  EXPECT_LT(box->transform()->position().y, -1.f);
  EXPECT_EQ(rec->Count("exit"), 0) << "a collider switched off leaves without a report";
  floor->GetComponent<Collider>()->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down, 10.f));
}

// The panel sits two levels below the car and has no body, so it counts toward the body above it:
// first the car's, then the door's once the door is detached and has one. The car has no gravity,
// so a panel still tied to it would not fall.
TEST_F(ContactReportTest, DetachedPartWithItsOwnBodyLeavesTheCarsCompound) {
  GameObject* car = Box("Car", {0, 0, 0}, {2, 1, 4}, 100.f);
  car->GetComponent<Rigidbody>()->SetUseGravity(false);
  GameObject* door = GameObject::Create("Door", car->transform());
  door->transform()->SetLocalPosition({1.2f, 0, 0});
  GameObject* panel = GameObject::Create("Panel", door->transform());
  auto* panelCol = panel->AddComponent<BoxCollider>();
  panelCol->SetSize({0.1f, 1, 1});
  Steps(1);
  EXPECT_EQ(panelCol->attachedRigidbody(), car->GetComponent<Rigidbody>());
  door->transform()->SetParent(nullptr);
  door->AddComponent<Rigidbody>();
  Steps(1);
  EXPECT_EQ(panelCol->attachedRigidbody(), door->GetComponent<Rigidbody>());
  Steps(30);
  EXPECT_LT(door->transform()->position().y, -0.5f) << "falls on its own";
  EXPECT_NEAR(car->transform()->position().y, 0.f, 1e-3f);
}

TEST_F(ContactReportTest, ABodyUnderAMovingBodyIsNotDraggedByItsParent) {
  // The loose part's object is still a child of the car's, and was given its body first.
  GameObject* car = GameObject::Create("Car");
  GameObject* part = GameObject::Create("Part", car->transform());
  part->transform()->SetLocalPosition({3.f, 0, 0});
  part->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
  part->AddComponent<Rigidbody>()->SetUseGravity(false);
  car->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
  auto* carBody = car->AddComponent<Rigidbody>();
  carBody->SetUseGravity(false);
  Steps(2);
  // 5 m/s for 50 steps of 0.02 s carries the car about 5 m; a part that followed its parent's
  // transform would end near z = 5 too.
  carBody->SetVelocity({0, 0, 5});
  Steps(50);
  EXPECT_GT(car->transform()->position().z, 4.f);
  EXPECT_NEAR(part->transform()->position().z, 0.f, 1e-3f) << "simulated on its own";
}

}  // namespace
}  // namespace engine::test
