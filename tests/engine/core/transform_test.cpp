/*
 * Checks how a transform's world pose follows from its local pose and its parents, and how changes
 * of parent affect pose, sibling order and scene. Each test builds a small hierarchy with
 * GameObject::Create and reads the results straight after each call, without running frames. The
 * expected positions are worked out by hand and compared within a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TransformTest : public test::EngineTest {};

// Rotations go through float trigonometry, so exact equality would fail on rounding; each axis is
// compared on its own.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TransformTest, ChildWorldPoseFollowsParent) {
  auto* parent = GameObject::Create("P");
  parent->transform()->SetPosition(Vector3(10, 0, 0));
  parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->transform()->SetLocalScale(Vector3(2, 2, 2));
  auto* child = GameObject::Create("C", parent->transform());
  child->transform()->SetLocalPosition(Vector3(0, 0, 1));
  // Parent's forward is world +x after a 90 degree yaw; scale 2 doubles the offset.
  ExpectNear(child->transform()->position(), Vector3(12, 0, 0));
  ExpectNear(child->transform()->forward(), Vector3(1, 0, 0));
  // The inverse of the child's case: 12 - 10 leaves 2 along world x, which is 2 along the parent's
  // z, and dividing by the scale gives 1.
  ExpectNear(parent->transform()->InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 1));
  // A direction is only rotated, so its length stays 1; the vector on the next line is also scaled
  // and comes out with length 2.
  ExpectNear(parent->transform()->TransformDirection(Vector3::forward), Vector3(1, 0, 0));
  ExpectNear(parent->transform()->TransformVector(Vector3::forward), Vector3(2, 0, 0));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPose) {
  auto* a = GameObject::Create("A");
  a->transform()->SetPosition(Vector3(5, 0, 0));
  auto* b = GameObject::Create("B");
  b->transform()->SetPosition(Vector3(1, 2, 3));
  // With true the world position is kept and the local one recomputed: 1 - 5 = -4 on x.
  b->transform()->SetParent(a->transform(), true);
  ExpectNear(b->transform()->position(), Vector3(1, 2, 3));
  ExpectNear(b->transform()->localPosition(), Vector3(-4, 2, 3));
  auto* c = GameObject::Create("C");
  c->transform()->SetPosition(Vector3(1, 0, 0));
  // With false the local position is kept instead, so the object jumps to 5 + 1 = 6.
  c->transform()->SetParent(a->transform(), false);
  ExpectNear(c->transform()->position(), Vector3(6, 0, 0));
  // The one-argument form keeps the world pose, so detaching leaves the object at 6.
  c->transform()->SetParent(nullptr);
  ExpectNear(c->transform()->position(), Vector3(6, 0, 0));
  EXPECT_EQ(c->transform()->parent(), nullptr);
}

TEST_F(TransformTest, RefusesCycles) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B", a->transform());
  // B is already under A, so this would close a loop. The call is refused with one logged error
  // and A stays a root.
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(TransformTest, SiblingOrderAndFind) {
  auto* root = GameObject::Create("Root");
  for (const char* n : {"x", "y", "z"}) GameObject::Create(n, root->transform());
  Transform* z = root->transform()->Find("z");
  ASSERT_NE(z, nullptr);
  // Order after each step: x y z, then z x y, then z y x once x is moved from index 1 to 2.
  z->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "z");
  EXPECT_EQ(z->GetSiblingIndex(), 0);
  root->transform()->GetChild(1)->SetSiblingIndex(2);
  EXPECT_EQ(root->transform()->GetChild(2)->gameObject()->name(), "x");
  EXPECT_THROW(root->transform()->GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, LookAtAndRotateAround) {
  auto* g = GameObject::Create("G");
  g->transform()->LookAt(Vector3(0, 0, -5));
  ExpectNear(g->transform()->forward(), Vector3(0, 0, -1));
  g->transform()->SetPosition(Vector3(1, 0, 0));
  // A positive yaw turns +z towards +x, and so +x towards -z; the offset (1, 0, 0) from the pivot
  // ends at (0, 0, -1).
  g->transform()->RotateAround(Vector3::zero, Vector3::up, 90);
  ExpectNear(g->transform()->position(), Vector3(0, 0, -1));
}

TEST_F(TransformTest, MovingUnderAnotherSceneObjectMovesScene) {
  auto* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  auto* child = GameObject::Create("Child");
  // The keeper was moved to the persistent scene, and a child takes over the scene of its new
  // parent.
  child->transform()->SetParent(keeper->transform());
  EXPECT_EQ(child->scene(), &SceneManager::PersistentScene());
}

}  // namespace
}  // namespace engine
