#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestUtil.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class CastTest : public EngineTest {
 protected:
  // Three walls across the +z axis at z = 5, 10 and 15; the middle one a trigger on layer 8.
  void SetUp() override {
    EngineTest::SetUp();
    near = Box("Near", {0, 0, 5}, {4, 4, 0.5f}, 1.f, false);
    mid = Box("Mid", {0, 0, 10}, {4, 4, 0.5f}, 1.f, false);
    mid->SetLayer(8);
    mid->GetComponent<Collider>()->SetIsTrigger(true);
    far = Box("Far", {0, 0, 15}, {4, 4, 0.5f}, 1.f, false);
  }
  GameObject* near = nullptr;
  GameObject* mid = nullptr;
  GameObject* far = nullptr;
};

TEST_F(CastTest, RaycastGivesTheNearestHitWithPointNormalAndDistance) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.f));
  EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
  EXPECT_NEAR(hit.distance, 4.75f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.75f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 4.f));
}

TEST_F(CastTest, RaycastAllIsSortedAndMasksAndTriggerRulesApply) {
  auto all = Physics::RaycastAll({0, 0, 0}, Vector3::forward, 100.f);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->gameObject(), near);
  EXPECT_EQ(all[1].collider->gameObject(), mid);
  EXPECT_EQ(all[2].collider->gameObject(), far);

  auto solid = Physics::RaycastAll({0, 0, 0}, Vector3::forward, 100.f, Physics::DefaultRaycastLayers,
                                   QueryTriggerInteraction::Ignore);
  ASSERT_EQ(solid.size(), 2u);
  EXPECT_EQ(solid[1].collider->gameObject(), far);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.f, 1 << 8));
  EXPECT_EQ(hit.collider->gameObject(), mid);
}

TEST_F(CastTest, LayerTwoIsNeverHitWhateverTheMask) {
  near->SetLayer(Physics::IgnoreRaycastLayer);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.f, Physics::AllLayers));
  EXPECT_EQ(hit.collider->gameObject(), mid);
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::forward, hit, 100.f, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject(), far);
  auto around = Physics::OverlapSphere({0, 0, 5}, 1.f, Physics::AllLayers);
  EXPECT_TRUE(around.empty());
}

TEST_F(CastTest, SphereCastStopsWhereTheSphereTouches) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 1.f, Vector3::forward, hit, 100.f));
  EXPECT_EQ(hit.collider->gameObject(), near);
  EXPECT_NEAR(hit.distance, 3.75f, 0.05f);
  // Beside the walls it misses.
  EXPECT_FALSE(Physics::SphereCast({5, 0, 0}, 1.f, Vector3::forward, hit, 100.f));
}

TEST_F(CastTest, OverlapSphereFindsEachTouchingColliderOnce) {
  auto found = Physics::OverlapSphere({0, 0, 7.5f}, 3.f);
  ASSERT_EQ(found.size(), 2u);
  auto noTriggers = Physics::OverlapSphere({0, 0, 7.5f}, 3.f, Physics::AllLayers, QueryTriggerInteraction::Ignore);
  ASSERT_EQ(noTriggers.size(), 1u);
  EXPECT_EQ(noTriggers[0]->gameObject(), near);
}

TEST_F(CastTest, CastsHitChildCollidersOfABodyByTheirOwnLayer) {
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition({0, 0, 2});
  car->AddComponent<Rigidbody>()->SetUseGravity(false);
  GameObject* body = GameObject::Create("Body", car->transform());
  body->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.f));
  EXPECT_EQ(hit.collider->gameObject(), body);
  EXPECT_EQ(hit.rigidbody(), car->GetComponent<Rigidbody>());
  body->SetLayer(Physics::IgnoreRaycastLayer);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.f));
  EXPECT_EQ(hit.collider->gameObject(), near);
}

}  // namespace
}  // namespace engine::test
