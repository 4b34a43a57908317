/*
 * Checks how a car takes, queues and works off damage, from the contacts of a collision to dented
 * vertices, lost part health and the final restore. Cars come from the shared builder and are
 * stepped once so their components start. Damage then arrives as a made-up collision, as an item
 * put straight into the queue, or from a real crash into a wall. The queue is emptied by
 * FixedUpdate, called directly or through the loop, and an event raised for damage lets the tests
 * count and inspect the items. Gravity is off in these cars because no ground is built under them.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "game/foundation/utils/Dispatcher.h"
#include "tests/game/vehicle/softbody_TestCar.h"
#include "tests/support/EngineTest.h"

namespace softbody_test {
namespace {

// Shared helpers for stepping the loop, getting a started car and measuring a dent. A car must
// have been stepped once before its meshes and parts are examined.
class SoftBodyDamageTest : public engine::test::EngineTest {
 protected:
  // Each frame lasts exactly one fixed time step, so n frames advance the physics by n steps
  // rather than by a number that depends on the frame rate.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
  }
  // A car at rest with gravity off, started.
  TestCar StillCar() {
    TestCar t = BuildTestCar("Car", {0, 0, 0});
    t.body->SetUseGravity(false);
    Steps(1);
    return t;
  }
  // Returns the largest distance any vertex has moved, not an average, so a single dented vertex
  // is enough to show. Vertices are compared by index, so both arrays must keep the same order and
  // length. An empty mesh gives 0.
  static float MaxVertexShift(const DamageMeshData& m) {
    float d = 0.f;
    for (size_t i = 0; i < m.Verts.size(); ++i) d = std::max(d, (m.Verts[i] - m.InitialVerts[i]).magnitude());
    return d;
  }
};

// Keeps each reported value in order, so a test can check both how many reports came and what they
// said.
struct Watcher : BotHealthLink {
  std::vector<float> reports;
  void UpdatePlayerHealth(float v) override { reports.push_back(v); }
};

// A collision as the physics reports it, for the intake's gates.
struct FakeCollision {
  std::vector<ContactPoint> points;
  Collision c;
  FakeCollision(int contacts, const Vector3& relVel, const Vector3& at, Rigidbody* other = nullptr) {
    // Contacts lie 0.1 m apart along x and share the normal -z. Three contacts at x = 0 therefore
    // land at 0, 0.1 and 0.2.
    for (int i = 0; i < contacts; ++i) points.push_back({at + Vector3(0.1f * i, 0, 0), {0, 0, -1}, 0.f});
    c.relativeVelocity = relVel;
    c.rigidbody = other;
    c.contacts = points;
  }
};

TEST_F(SoftBodyDamageTest, StartTakesMeshesPartsAndCentre) {
  TestCar t = StillCar();
  auto& d = *t.damage;
  ASSERT_EQ(d.DamageableMeshes.size(), 1u);
  EXPECT_EQ(d.DamageableMeshes[0].MeshCollider.get(), t.bodyCollider);
  // The car has its own mesh instance, shared with its collider.
  EXPECT_EQ(d.DamageableMeshes[0].Mesh, t.bodyMesh->sharedMesh);
  // Filter, collider and damage data must all point to one mesh. Otherwise the dents that are
  // drawn and the shape that collides would drift apart.
  EXPECT_EQ(t.bodyCollider->sharedMesh(), d.DamageableMeshes[0].Mesh);
  EXPECT_EQ(d.DamageableObjects.size(), 3u);  // headlight, engine, bumper
  EXPECT_EQ(d.MoveObjects.size(), 1u);
  EXPECT_EQ(d.DetachableObjects.size(), 1u);
  // The body child sits 0.5 above the root and its box is symmetric around it, which puts the
  // centre at y = 0.5 and z = 0.
  EXPECT_NEAR(d.LocalCenterPoint.y, 0.5f, 1e-3f);
  EXPECT_NEAR(d.LocalCenterPoint.z, 0.f, 1e-3f);
  EXPECT_EQ(d.MaxContactPoints, 4);
  EXPECT_EQ(d.MaxDamageQueueCount, 25);
  // Bumper health 1000 counts as 0 but still counts as a part: (50 + 100 + 0) / 3.
  EXPECT_NEAR(d.averageHealth, 50.f, 1e-4f);
}

// A controller with no deformable mesh must still start and pass damage on to parts. The item
// strikes 0.5 m from the part, which sits at the root's origin.
TEST_F(SoftBodyDamageTest, CarWithoutMeshesLogsAndStillDamagesParts) {
  GameObject* root = GameObject::Create("Bare");
  root->AddComponent<Rigidbody>()->SetUseGravity(false);
  root->AddComponent<BoxCollider>();
  auto* part = root->AddComponent<sp::DamageableObject>();
  auto* d = root->AddComponent<VehicleDamageController>();
  Steps(1);
  EXPECT_TRUE(log.Contains("DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)"));
  d->AddDamageToQueue({{0, 0, 0.5f}, {0, 0, -50.f}, {0, 0, -1}, 1.f, 1.f});
  Steps(1);
  EXPECT_LT(part->health(), 100.f);
}

// OnCollisionEnter is expected to ignore slow contacts, cap their number at MaxContactPoints and
// share the damage between those it keeps. Five contacts are cut to four with a multiplier of 1/4,
// while two keep 1/2 each.
TEST_F(SoftBodyDamageTest, EntryIntakeGatesAndSplitsContacts) {
  struct Case {
    const char* what;
    int contacts;
    Vector3 relVel;
    float otherMass;  // 0: static
    size_t queued;
    float multiplier, massFactor;
  };
  // The car weighs 1000, so another body of 10 has a mass ratio of 0.01 and is expected to give
  // factor 0.1. At 500 the ratio is 0.5 and the factor has reached 1. A static obstacle, given as
  // no body at all, also counts as 1.
  const Case cases[] = {
      {"speed 1 does nothing", 1, {0, 0, -1.f}, 0.f, 0, 0, 0},
      {"five contacts give four items", 5, {0, 0, -10.f}, 0.f, 4, 0.25f, 1.f},
      {"a body a hundredth of the mass", 2, {0, 0, -10.f}, 10.f, 2, 0.5f, 0.1f},
      {"a body half the mass counts fully", 1, {0, 0, -10.f}, 500.f, 1, 1.f, 1.f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case builds its own car at the origin, so the loop is reset first to keep the previous
    // car from standing in the same place.
    Loop::Reset();
    TestCar t = StillCar();
    Rigidbody* other = nullptr;
    if (k.otherMass > 0.f) {
      GameObject* o = GameObject::Create("Other");
      // The other body stands 30 m away so that it never really touches the car. Only its mass
      // matters, read through the made-up collision.
      o->transform()->SetPosition({0, 0, 30});
      other = o->AddComponent<Rigidbody>();
      other->SetMass(k.otherMass);
      other->SetUseGravity(false);
    }
    std::vector<DamageData> seen;
    t.damage->OnDamageAction.Add([&](const DamageData& d) { seen.push_back(d); });
    FakeCollision f(k.contacts, k.relVel, {0, 0.5f, 2.f}, other);
    t.damage->OnCollisionEnter(f.c);
    // Entry items are processed at once.
    ASSERT_EQ(seen.size(), k.queued);
    EXPECT_TRUE(t.damage->DamageQueue.empty());
    for (auto& d : seen) {
      EXPECT_FLOAT_EQ(d.DamageMultiplier, k.multiplier);
      EXPECT_NEAR(d.MassFactor, k.massFactor, 1e-5f);
      EXPECT_EQ(d.DamageForce, k.relVel);
    }
  }
}

// Unlike entry items, stay items remain in the queue until FixedUpdate. That makes it possible to
// look at the stored force and normal before they are used.
TEST_F(SoftBodyDamageTest, StayItemsWaitForTheNextStepAndPointIntoTheCar) {
  TestCar t = StillCar();
  // Relative velocity pointing out of the car's front: flipped toward its centre.
  FakeCollision f(2, {0, 0, 5.f}, {0, 0.5f, 2.f});
  t.damage->OnCollisionStay(f.c);
  ASSERT_EQ(t.damage->DamageQueue.size(), 2u);
  EXPECT_LT(t.damage->DamageQueue.front().DamageForce.z, 0.f);
  EXPECT_GT(t.damage->DamageQueue.front().SurfaceNormal.z, 0.f);
  t.damage->FixedUpdate();
  EXPECT_TRUE(t.damage->DamageQueue.empty());
}

TEST_F(SoftBodyDamageTest, OffThreadIntakeWaitsForTheMainThread) {
  Dispatcher::Initialize();
  TestCar t = StillCar();
  int hits = 0;
  t.damage->OnDamageAction.Add([&](const DamageData&) { ++hits; });
  FakeCollision f(2, {0, 0, -10.f}, {0, 0.5f, 2.f});
  // The queue must be empty as well as the hit count zero: the whole intake is put off, not just
  // the processing. Two loop steps later both contacts have been handled.
  t.damage->OnCollisionOffThread(f.c, false);
  EXPECT_EQ(hits, 0);
  EXPECT_TRUE(t.damage->DamageQueue.empty());
  Steps(2);
  EXPECT_EQ(hits, 2);
  EXPECT_TRUE(t.damage->DamageQueue.empty());
}

TEST_F(SoftBodyDamageTest, FullQueueRefusesCollisions) {
  TestCar t = StillCar();
  // No step runs after this, so nothing drains the queue. With 26 items it is over the limit of 25
  // and the collision is refused whole. Cut back to 25 it accepts all three contacts and ends at
  // 28, so the limit is tested once per collision and not per contact.
  for (int i = 0; i < 26; ++i) t.damage->AddDamageToQueue({});
  FakeCollision f(3, {0, 0, -5.f}, {0, 0.5f, 2.f});
  t.damage->OnCollisionStay(f.c);
  EXPECT_EQ(t.damage->DamageQueue.size(), 26u);
  t.damage->DamageQueue.resize(25);
  t.damage->OnCollisionStay(f.c);  // at the limit one more collision still adds all its contacts
  EXPECT_EQ(t.damage->DamageQueue.size(), 28u);
}

TEST_F(SoftBodyDamageTest, ForceBeyondTheMaximumDentsNoWiderThanTheMaximum) {
  // Same item twice the maximum and at the maximum: the same parts in reach, the same dent.
  std::vector<float> shifts;
  for (float len : {50.f, 100.f}) {
    // Both forces need an undamaged car in the same place, or the second dent would add to the
    // first and the comparison would mean nothing.
    Loop::Reset();
    TestCar c = StillCar();
    c.damage->AddDamageToQueue({{0, 0.5f, 2.f}, {0, 0, -len}, {0, 0, -1}, 1.f, 1.f});
    c.damage->FixedUpdate();
    shifts.push_back(MaxVertexShift(c.damage->DamageableMeshes[0]));
    EXPECT_LT(c.engine->health(), 100.f);  // 0.6 m away, inside the 3 m radius
  }
  EXPECT_GT(shifts[0], 0.01f);
  EXPECT_FLOAT_EQ(shifts[0], shifts[1]);
}

TEST_F(SoftBodyDamageTest, GrazingHitsDoNothing) {
  TestCar t = StillCar();
  int raised = 0;
  t.damage->OnDamageAction.Add([&](const DamageData&) { ++raised; });
  // Force along the surface: its normal is at right angles to it, so the surface factor is 0.
  t.damage->AddDamageToQueue({{0, 0.5f, 2.f}, {40.f, 0, 0}, {0, 0, -1}, 1.f, 1.f});
  t.damage->FixedUpdate();
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(MaxVertexShift(t.damage->DamageableMeshes[0]), 0.f);
  EXPECT_EQ(t.headlight->health(), 50.f);
}

// The headlight is killed before the hit, so its health must stay at 0 and raise no change event,
// although the item lands right beside it.
TEST_F(SoftBodyDamageTest, DeadPartTakesNoMoreDamageAndWatcherHearsTheAverage) {
  TestCar t = BuildTestCar("Car", {0, 0, 0});
  t.body->SetUseGravity(false);
  // The watcher has to be on the root before the first step, when the damage component starts. For
  // that reason the car is built here by hand instead of through StillCar, which has already
  // stepped it.
  auto* w = t.root->AddComponent<Watcher>();
  Steps(1);
  t.headlight->SetDamage(1000.f);
  ASSERT_EQ(t.headlight->health(), 0.f);
  int changes = 0;
  t.headlight->OnChangeHealthAction.Add([&] { ++changes; });
  t.damage->AddDamageToQueue({{0.6f, 0.6f, 2.f}, {0, 0, -50.f}, {0, 0, -1}, 1.f, 1.f});
  t.damage->FixedUpdate();
  EXPECT_EQ(changes, 0);
  ASSERT_EQ(w->reports.size(), 1u);
  // The dead headlight and the strong bumper both add 0 but still count in the divisor, which
  // leaves the engine's health divided by 3. An engine at 90 would be reported as 30.
  EXPECT_NEAR(w->reports[0], t.engine->health() / 3.f, 1e-4f);
  EXPECT_LT(t.engine->health(), 100.f);
}

TEST_F(SoftBodyDamageTest, WallCrashDentsTheFrontThenForceRestoreMendsEverything) {
  // The wall is 2 m thick, so its near face is at z = 7. The car's front is at z = 2, which leaves
  // 5 m, covered in 0.25 s at 20 m/s.
  Wall({0, 0.5f, 8.f});
  TestCar t = BuildTestCar("Car", {0, 0, 0});
  t.body->SetUseGravity(false);
  // With smoothing off the restore finishes inside the call, which is why the checks after
  // RestoreVehicle need no frames in between.
  t.damage->SmoothMeshRestore = false;
  Steps(1);
  t.body->SetVelocity({0, 0, 20.f});
  int hits = 0;
  t.damage->OnDamageAction.Add([&](const DamageData&) { ++hits; });
  Steps(60);
  ASSERT_GT(hits, 0);
  auto& m = t.damage->DamageableMeshes[0];
  // Front vertices pushed back, the rear untouched.
  float frontShift = 0.f, rearShift = 0.f;
  for (size_t i = 0; i < m.Verts.size(); ++i) {
    float shift = m.InitialVerts[i].z - m.Verts[i].z;
    // Vertices along z are 0.5 m apart, from -2 to 2. The threshold of 1.9 therefore picks just
    // the front face, and -1.9 just the rear one.
    if (m.InitialVerts[i].z > 1.9f) frontShift = std::max(frontShift, shift);
    if (m.InitialVerts[i].z < -1.9f) rearShift = std::max(rearShift, std::abs(shift));
  }
  EXPECT_GT(frontShift, 0.02f);
  EXPECT_EQ(rearShift, 0.f);
  EXPECT_EQ(t.bodyMesh->sharedMesh->vertices, m.Verts);  // uploaded
  EXPECT_LT(t.headlight->health(), 50.f);
  EXPECT_GT(t.bumper->offset().magnitude(), 0.f);
  EXPECT_TRUE(t.hood->IsDetached());
  EXPECT_EQ(t.hood->transform()->parent(), nullptr);

  float yBefore = t.body->position().y;
  t.car->RestoreVehicle();
  EXPECT_EQ(m.Verts, m.InitialVerts);
  EXPECT_EQ(t.bodyMesh->sharedMesh->vertices, m.InitialVerts);
  EXPECT_EQ(t.bodyCollider->sharedMesh(), m.Mesh);
  EXPECT_EQ(t.headlight->health(), 50.f);
  EXPECT_EQ(t.bumper->offset().magnitude(), 0.f);
  EXPECT_FALSE(t.hood->IsDetached());
  EXPECT_EQ(t.hood->transform()->parent(), t.root->transform());
  // The restore also lifts the car by 1 m, and that has to happen at once here.
  EXPECT_NEAR(t.body->position().y, yBefore + 1.f, 1e-3f);
  // The hood's Rigidbody is checked only after a few steps, whereas the checks above hold as soon
  // as the call returns.
  Steps(3);
  EXPECT_EQ(t.hood->GetComponent<Rigidbody>(), nullptr);
}

// SmoothMeshRestore is left as it is, so the restore is spread over frames: the body is held
// kinematic while it rises, and the mesh blends back later. The dent must therefore still be there
// after the first 0.1 s.
TEST_F(SoftBodyDamageTest, SmoothRestoreLiftsThenBlendsTheMeshBack) {
  Wall({0, 0.5f, 8.f});
  TestCar t = BuildTestCar("Car", {0, 0, 0});
  t.body->SetUseGravity(false);
  Steps(1);
  t.body->SetVelocity({0, 0, 20.f});
  Steps(60);
  auto& m = t.damage->DamageableMeshes[0];
  ASSERT_GT(MaxVertexShift(m), 0.02f);
  ASSERT_TRUE(t.hood->IsDetached());
  float y0 = t.body->position().y;

  t.car->RestoreVehicle();
  Frames(6);  // 0.1 s: lifting, body held kinematic
  EXPECT_TRUE(t.body->isKinematic());
  EXPECT_GT(MaxVertexShift(m), 0.02f);
  EXPECT_GT(t.body->position().y, y0 + 0.1f);
  // About 0.25 s of lift, 0.1 s for the loose hood and 0.5 s of blending.
  Frames(60);
  EXPECT_FALSE(t.damage->restoring());
  EXPECT_FALSE(t.body->isKinematic());
  EXPECT_EQ(m.Verts, m.InitialVerts);
  EXPECT_FALSE(t.hood->IsDetached());
  EXPECT_EQ(t.headlight->health(), 50.f);
  EXPECT_NEAR(t.body->position().y, y0 + 1.f, 0.05f);
}

TEST_F(SoftBodyDamageTest, CopySettingsSharesTheFalloffAndCopiesTheRestoreCurve) {
  TestCar a = StillCar();
  TestCar b = BuildTestCar("Other", {5, 0, 0});
  a.damage->DamageFactor = 2.f;
  a.damage->SmoothRestoreSpeed = 4.f;
  a.damage->SmoothRestoreCurve = AnimationCurve::Linear(0, 0, 1, 1);
  b.damage->CopySettings(*a.damage);
  EXPECT_EQ(b.damage->DamageFactor, 2.f);
  EXPECT_EQ(b.damage->SmoothRestoreSpeed, 4.f);
  EXPECT_EQ(b.damage->DamageDistanceCurve, a.damage->DamageDistanceCurve);
  EXPECT_EQ(b.damage->SmoothRestoreCurve.keys().size(), 2u);
  // A key added to the source after the copy must not show up in the target, which proves that the
  // curve is not shared.
  a.damage->SmoothRestoreCurve.AddKey(0.5f, 0.9f);
  EXPECT_EQ(b.damage->SmoothRestoreCurve.keys().size(), 2u);
}

}  // namespace
}  // namespace softbody_test
