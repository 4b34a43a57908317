/*
 * Checks that pooled objects are reused, reset and dropped correctly. Copies are spawned from a
 * prefab, given back with Despawn and asked for again, while FreeCount shows how many wait for
 * that prefab. The pool is reached through static calls and outlives a single test, so the fixture
 * empties it at the end.
 */
#include "engine/fracture/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ObjectPoolTest : public engine::test::EngineTest {
 protected:
  void TearDown() override {
    ObjectPool::ClearForTests();
    EngineTest::TearDown();
  }
  // The prefab pointer is what the pool looks copies up by, so the tests must pass this same one
  // to Spawn and FreeCount.
  std::shared_ptr<const Prefab> bomb = std::make_shared<Prefab>("Bomb", [](GameObject& g) {
    g.AddComponent<Rigidbody>();
    g.AddComponent<BoxCollider>();
  });
};

TEST_F(ObjectPoolTest, ADespawnedCopyIsHandedOutAgainAtRestAndInPlace) {
  GameObject* a = ObjectPool::Spawn(bomb, {1, 2, 3}, Quaternion::identity);
  ASSERT_NE(a, nullptr);
  // Gives the copy some motion, so that the zero velocity checked after the second spawn proves a
  // reset.
  a->GetComponent<Rigidbody>()->SetVelocity({0, 0, 20});
  ObjectPool::Despawn(a);
  ObjectPool::Despawn(a);  // twice keeps it once
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(ObjectPool::FreeCount(bomb), 1);
  GameObject* b = ObjectPool::Spawn(bomb, {5, 0, 0}, Quaternion::identity);
  EXPECT_EQ(b, a);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(b->transform()->position(), Vector3(5, 0, 0));
  EXPECT_EQ(b->GetComponent<Rigidbody>()->velocity(), Vector3::zero);
  GameObject* c = ObjectPool::Spawn(bomb, {0, 0, 0}, Quaternion::identity);
  EXPECT_NE(c, a) << "none free: a new copy";
}

TEST_F(ObjectPoolTest, DestroyedCopiesAreNotHandedOutAndStrangersAreDestroyed) {
  GameObject* a = ObjectPool::Spawn(bomb, {0, 0, 0}, Quaternion::identity);
  ObjectPool::Despawn(a);
  Destroy(a);
  // One frame lets the destruction take effect; the waiting copy then no longer counts as free.
  Frames(1);
  EXPECT_EQ(ObjectPool::FreeCount(bomb), 0);
  GameObject* b = ObjectPool::Spawn(bomb, {0, 0, 0}, Quaternion::identity);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(ObjectPool::Spawn(nullptr, {0, 0, 0}, Quaternion::identity), nullptr);
  // An object the pool did not spawn is destroyed on Despawn. The Ref turns false once its object
  // is gone, where a raw pointer would dangle.
  Ref<GameObject> stranger = GameObject::Create("Stranger");
  ObjectPool::Despawn(stranger.get());
  Frames(1);
  EXPECT_FALSE(stranger);
}

}  // namespace
}  // namespace engine
