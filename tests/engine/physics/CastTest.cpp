/*
 * Checks rays, sphere casts and overlaps against scenes whose geometry gives the expected answers
 * by hand. One fixture places three walls along +z for the tests of masks, trigger rules and the
 * ignored layer. The other takes a floor as its parameter and sweeps it with short downward rays.
 * Queries follow directly on changes to objects, with no simulation step in between, so they have
 * to see the new state at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/support/PhysicsTestUtil.h"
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

// Near is centred at z = 5 and is 0.5 thick, so its front face lies at 5 - 0.25 = 4.75, and the
// normal points back at the ray. With a reach of 4 the ray ends before it.
TEST_F(CastTest, RaycastGivesTheNearestHitWithPointNormalAndDistance) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.f));
  EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
  EXPECT_NEAR(hit.distance, 4.75f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.75f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 4.f));
}

// Triggers are hit by default, so all three walls are listed, and Ignore leaves out Mid. The mask
// 1 << 8 admits only layer 8, so that ray passes through Near and reports Mid.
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

// With Near out of play the ray stops at Mid. The sphere cast ignores triggers as well and goes on
// to Far.
TEST_F(CastTest, LayerTwoIsNeverHitWhateverTheMask) {
  near->SetLayer(Physics::IgnoreRaycastLayer);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.f, Physics::AllLayers));
  EXPECT_EQ(hit.collider->gameObject(), mid);
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::forward, hit, 100.f, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject(), far);
  // This sphere spans z = 4 to 6 and would touch only Near, so an empty result shows that overlaps
  // skip the layer too.
  auto around = Physics::OverlapSphere({0, 0, 5}, 1.f, Physics::AllLayers);
  EXPECT_TRUE(around.empty());
}

// The distance is how far the centre travels: the face at 4.75 less the radius of 1 gives 3.75.
// Moved to x = 5, the sphere reaches in only to x = 4, while the walls end at x = 2.
TEST_F(CastTest, SphereCastStopsWhereTheSphereTouches) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 1.f, Vector3::forward, hit, 100.f));
  EXPECT_EQ(hit.collider->gameObject(), near);
  EXPECT_NEAR(hit.distance, 3.75f, 0.05f);
  // Beside the walls it misses.
  EXPECT_FALSE(Physics::SphereCast({5, 0, 0}, 1.f, Vector3::forward, hit, 100.f));
}

// The sphere spans z = 4.5 to 10.5, so it reaches Near and Mid but not Far, whose front is at
// 14.75.
TEST_F(CastTest, OverlapSphereFindsEachTouchingColliderOnce) {
  auto found = Physics::OverlapSphere({0, 0, 7.5f}, 3.f);
  ASSERT_EQ(found.size(), 2u);
  auto noTriggers = Physics::OverlapSphere({0, 0, 7.5f}, 3.f, Physics::AllLayers, QueryTriggerInteraction::Ignore);
  ASSERT_EQ(noTriggers.size(), 1u);
  EXPECT_EQ(noTriggers[0]->gameObject(), near);
}

// The collider is on the child and the Rigidbody on the parent, and a hit reports both. Only the
// child's layer is changed at the end, and that is enough for the ray to pass the car and reach
// Near.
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

// Long floors: every ray straight down lands on the top face, at the exact distance, whatever the
// floor's size, placement, tilt or body. (Convex ray casts drop or misplace such hits.)
struct Floor {
  // Also becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  Vector3 center, size;
  float tiltDeg;  // about x
  bool onBody;    // a kinematic body's collider, offset by its centre
};
const Floor kFloors[] = {
    {"Track", {0, -0.5f, 600}, {40, 1, 1400}, 0.f, false},
    {"Square", {0, -0.5f, 0}, {3000, 1, 3000}, 0.f, false},
    {"Tilted", {0, -0.5f, 200}, {40, 1, 600}, 2.f, false},
    {"OnBody", {0, -0.5f, 600}, {40, 1, 1400}, 0.f, true},
};

class CastFloorTest : public EngineTest, public ::testing::WithParamInterface<Floor> {};

TEST_P(CastFloorTest, RaysDownHitTheTopFaceExactlyEverywhere) {
  const Floor& f = GetParam();
  GameObject* g = GameObject::Create(f.name);
  auto* box = g->AddComponent<BoxCollider>();
  box->SetSize(f.size);
  if (f.onBody) {
    // The body sits 300 short along z and the collider's centre makes up for it, so the box lies
    // at f.center as in the other cases.
    g->transform()->SetPosition(f.center - Vector3{0, 0, 300});
    box->SetCenter({0, 0, 300});
    g->AddComponent<Rigidbody>()->SetIsKinematic(true);
  } else {
    g->transform()->SetPositionAndRotation(f.center, Quaternion::Euler(f.tiltDeg, 0, 0));
  }
  Vector3 up = g->transform()->up();
  // The middle of the top face. The loop finds the height at other places from the plane through
  // this point; on a level floor up.z is 0 and the height is top.y everywhere.
  Vector3 top = f.center + up * (f.size.y / 2);
  int misses = 0;
  float worst = 0.f;
  // The sweep stays over every floor: Tilted, the shortest, runs from about z = -100 to 500, and
  // all are at least 20 wide on either side of x = 0.
  for (float z = -90.f; z < 400.f; z += 0.73f) {
    for (float x : {-0.8f, 0.8f, 7.3f}) {
      // The top face under (x, z).
      Vector3 onTop{x, top.y - (z - top.z) * up.z / up.y, z};
      RaycastHit hit;
      // The ray starts 0.55 above the face and is 0.8 long, so it ends about 0.25 below it, inside
      // the floor, and can meet only the top.
      if (!Physics::Raycast(onTop + Vector3::up * 0.55f, Vector3::down, hit, 0.8f)) {
        // Counted and checked once after the sweep, so a bad floor gives one failure for its
        // misses instead of one for each ray.
        ++misses;
        continue;
      }
      worst = std::max(worst, std::fabs(hit.point.y - onTop.y));
      EXPECT_EQ(hit.collider, box);
      EXPECT_GT(Vector3::Dot(hit.normal, up), 0.999f);
    }
  }
  EXPECT_EQ(misses, 0);
  EXPECT_LT(worst, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Floors, CastFloorTest, ::testing::ValuesIn(kFloors),
                         [](const ::testing::TestParamInfo<Floor>& i) { return std::string(i.param.name); });

// The ray starts at the centre of Near, which must not be reported, and Mid is ignored as a
// trigger, so the first hit is Far.
TEST_F(CastTest, RayStartingInsideABoxDoesNotHitIt) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 5}, Vector3::forward, hit, 100.f, Physics::DefaultRaycastLayers,
                              QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject(), far);
}

}  // namespace
}  // namespace engine::test
