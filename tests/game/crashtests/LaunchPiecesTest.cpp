// The crash-launch pieces the ramp jump stands on: the skid-mark ring, obstacles, fragments and the
// follow camera.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/media/MeshFilter.h"
#include "engine/physics/Rigidbody.h"
#include "game/crashtests/rampjump/RampJumpGameController.h"
#include "game/crashtests/vortelk/V_Fragments.h"
#include "game/crashtests/vortelk/V_Obstable.h"
#include "game/crashtests/vortelk/V_Skidmarks.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Trail adds joined marks and Segments runs a frame and reads the mesh built from them. last is
// the index the next mark joins, with -1 for none; next numbers the positions, so a second Trail
// goes on where the first stopped.
class SkidmarkRingTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fresh();
  }
  void Fresh() {
    // marks is null on the first call, from SetUp. Each case needs a new ring because numMarks
    // keeps counting and old marks would change the result.
    if (marks) engine::Destroy(marks->gameObject());
    marks = GameObject::Create("Skidmarks")->AddComponent<V_Skidmarks>();
    last = -1;
    next = 0;
  }
  // One trail of n marks along +z, each joining the one before.
  void Trail(int n) {
    for (int i = 0; i < n; ++i) last = marks->AddSkidMark({0, 0, 0.5f * static_cast<float>(next++)}, Vector3::up, 0.8f, last);
  }
  int Segments() {
    // The mesh is built during a frame, so one has to pass before it is read. A segment has four
    // corners and two triangles: nine segments give 36 vertices and 54 indices.
    Frames(1);
    auto mesh = marks->GetComponent<engine::MeshFilter>()->mesh();
    EXPECT_EQ(mesh->vertexCount(), 4 * marks->segmentCount());
    EXPECT_EQ(mesh->triangles.size(), 6u * static_cast<size_t>(marks->segmentCount()));
    return marks->segmentCount();
  }
  V_Skidmarks* marks = nullptr;
  int last = -1;
  int next = 0;
};

TEST_F(SkidmarkRingTest, SegmentCountFollowsTheRing) {
  // With 1024 marks the segment starting at mark 0 lies 1024 back from the count and is dropped,
  // leaving 1022 of 1023. With 1025 marks, mark 0 is overwritten and the segment from mark 1 is
  // dropped, again leaving 1022. numMarks does not wrap with the ring and reaches 5000.
  struct Case {
    int marks;
    int segments;
  };
  // A trail of n marks draws n - 1 segments; a segment whose older end sits maxMarks sections back
  // is dropped, so once the ring is full a trail shows maxMarks - 2 segments however long it runs.
  const Case cases[] = {{1, 0}, {2, 1}, {10, 9}, {1023, 1022}, {1024, 1022}, {1025, 1022}, {5000, 1022}};
  for (const Case& c : cases) {
    Fresh();
    Trail(c.marks);
    EXPECT_EQ(Segments(), c.segments) << c.marks << " marks";
    EXPECT_EQ(marks->numMarks, c.marks);
  }
}

// A lone mark has no direction to set its width across, so the start takes its edges from the
// second mark. That is why vertices 0 and 2, one from each end of the segment, share the same z.
// The intensity comes out as the colour's alpha.
TEST_F(SkidmarkRingTest, FirstSegmentStartsSquareFromTheSecondMark) {
  Trail(2);
  Segments();
  auto mesh = marks->GetComponent<engine::MeshFilter>()->mesh();
  // Both edges of the start are made from the second mark's position: width 0.275 across x.
  EXPECT_NEAR((mesh->vertices[0] - mesh->vertices[1]).magnitude(), 0.275f, 1e-4f);
  EXPECT_NEAR(mesh->vertices[0].z, mesh->vertices[2].z, 1e-5f);
  EXPECT_NEAR(mesh->vertices[0].y, 0.02f, 1e-5f) << "lifted off the ground";
  EXPECT_FLOAT_EQ(mesh->colors[0].a, 0.8f);
}

TEST_F(SkidmarkRingTest, NegativeIntensityAddsNothingAndBreaksTheTrail) {
  Trail(3);
  // The refused mark returns -1, which passed on as the last index starts a new trail. The next
  // mark gets index 3, so the refusal used no slot, and having nothing to join it adds no segment:
  // still two.
  EXPECT_EQ(marks->AddSkidMark({0, 0, 9}, Vector3::up, -0.1f, last), -1);
  EXPECT_EQ(marks->numMarks, 3);
  EXPECT_EQ(marks->AddSkidMark({0, 0, 9}, Vector3::up, 5.f, -1), 3);
  EXPECT_FLOAT_EQ(marks->skidmarks[3].intensity, 1.f) << "capped at 1";
  EXPECT_EQ(Segments(), 2);
}

TEST_F(SkidmarkRingTest, TheMeshIsRebuiltOnlyInFramesWithANewMark) {
  Trail(2);
  Frames(1);
  auto mesh = marks->GetComponent<engine::MeshFilter>()->mesh();
  auto version = mesh->version();
  Frames(3);
  EXPECT_EQ(mesh->version(), version);
  EXPECT_FALSE(marks->updated);
}

// A contact report from `other`, as the physics gives it after a step.
engine::Collision ContactFrom(GameObject* other, Vector3 relativeVelocity = {0, 0, 5}) {
  // Just the object, its transform and the relative velocity are filled in; a handler that reads
  // another field gets its default.
  engine::Collision c;
  c.gameObject = other;
  c.transform = other->transform();
  c.relativeVelocity = relativeVelocity;
  return c;
}

class ObstacleTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ramp = GameObject::Create("Ramp")->AddComponent<RampJumpGameController>();
    obstacle = GameObject::Create("Barrel")->AddComponent<V_Obstable>();
    obstacle->points = 25;
    GameObject::Create("Piece", obstacle->transform());
    Frames(1);
  }
  RampJumpGameController* ramp = nullptr;
  V_Obstable* obstacle = nullptr;
};

// Six contacts from two cars pay 25 once, not 150, because the first sets isCrashed. The rock
// comes before them to show that it does not use the points up.
TEST_F(ObstacleTest, PointsGoOnceToTheRampJumpAndOnlyForCars) {
  GameObject* rock = GameObject::Create("Rock");
  obstacle->OnCollisionEnter(ContactFrom(rock));
  EXPECT_FALSE(obstacle->isCrashed) << "an untagged object does not take the points";
  for (const char* tag : {"Player", "AI"}) {
    GameObject* car = GameObject::Create(tag);
    car->SetTag(tag);
    for (int bounce = 0; bounce < 3; ++bounce) obstacle->OnCollisionEnter(ContactFrom(car));
  }
  EXPECT_TRUE(obstacle->isCrashed);
  EXPECT_FLOAT_EQ(ramp->bonus, 25.f);
}

TEST_F(ObstacleTest, WithoutARampJumpTheTemplateCarTakesThePoints) {
  engine::Destroy(ramp->gameObject());
  Frames(1);
  GameObject* car = GameObject::Create("Car");
  car->SetTag("Player");
  obstacle->OnCollisionEnter(ContactFrom(car));
  EXPECT_FALSE(obstacle->isCrashed) << "left for the car's own contact step, which counts them";
}

TEST_F(ObstacleTest, WithoutAnObstacleLayerItWorksOnDefaultAndSaysSo) {
  EXPECT_TRUE(log.Contains("create a new layer named ''Obstacle''"));
  EXPECT_EQ(obstacle->gameObject()->layer(), 0);
  ASSERT_TRUE(engine::LayerMask::SetLayerName(9, "Obstacle"));
  // The barrel from SetUp started before the layer had its name, so a new obstacle is needed to
  // see the named layer taken up.
  auto* named = GameObject::Create("Cone")->AddComponent<V_Obstable>();
  GameObject* child = GameObject::Create("Piece", named->transform());
  child->SetActive(false);
  Frames(1);
  EXPECT_EQ(named->gameObject()->layer(), 9);
  EXPECT_EQ(child->layer(), 9) << "inactive parts too";
  engine::LayerMask::SetLayerName(9, "");
}

class FragmentWakeTest : public engine::test::EngineTest {};

// The rejected hits come first, since an accepted one makes the body non-kinematic for good here.
// The limit lies above 0.04 and no higher than 0.05. The hit by the other fragment uses the
// default speed of 5, so its layer alone turns it away.
TEST_F(FragmentWakeTest, WakesOnlyForAFastEnoughHitByAnythingButAFragment) {
  ASSERT_TRUE(engine::LayerMask::SetLayerName(10, "Fragment"));
  GameObject* piece = GameObject::Create("Piece");
  auto* body = piece->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  auto* fragment = piece->AddComponent<V_Fragments>();
  GameObject* other = GameObject::Create("OtherPiece");
  other->SetLayer(10);
  fragment->OnCollisionEnter(ContactFrom(other));
  EXPECT_TRUE(body->isKinematic()) << "another fragment";
  GameObject* car = GameObject::Create("Car");
  fragment->OnCollisionEnter(ContactFrom(car, {0, 0.04f, 0}));
  EXPECT_TRUE(body->isKinematic()) << "too slow";
  fragment->OnCollisionEnter(ContactFrom(car, {0, 0, 0.05f}));
  EXPECT_FALSE(body->isKinematic());
  engine::LayerMask::SetLayerName(10, "");
}

}  // namespace
