#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/PhysicsTestUtil.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class MeshAndForceTest : public EngineTest {};

void Steps(int n) {
  for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
}

// A flat square of two triangles, `half` metres from the centre each way, at height y.
std::shared_ptr<Mesh> Square(float half, float y) {
  auto m = std::make_shared<Mesh>("Square");
  m->vertices = {{-half, y, -half}, {-half, y, half}, {half, y, half}, {half, y, -half}};
  m->triangles = {0, 1, 2, 0, 2, 3};
  return m;
}

// The eight corners of a box, as a low-poly hull mesh.
std::shared_ptr<Mesh> Cube(float half) {
  auto m = std::make_shared<Mesh>("Cube");
  for (int i = 0; i < 8; ++i) m->vertices.push_back({i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half});
  return m;
}

TEST_F(MeshAndForceTest, ARefittedHullMovesItsPointsInPlaceAndKeepsTheBody) {
  GameObject* body = GameObject::Create("Body");
  body->transform()->SetPosition({0, 10, 0});
  auto* rb = body->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  auto* hull = body->AddComponent<MeshCollider>();
  hull->SetConvex(true);
  hull->SetSharedMesh(Cube(0.5f));
  Steps(1);
  rb->SetAngularVelocity({0, 1, 0});
  const Vector3 com = rb->centerOfMass();
  // The top four corners rise by a metre.
  std::shared_ptr<Mesh> mesh = hull->sharedMesh();
  std::vector<int> moved;
  for (int i = 0; i < 8; ++i) {
    if (mesh->vertices[static_cast<size_t>(i)].y > 0) {
      mesh->vertices[static_cast<size_t>(i)].y += 1.f;
      moved.push_back(i);
    }
  }
  hull->RefitVertices(moved);
  Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down, hit, 20.f));
  EXPECT_NEAR(hit.point.y, 11.5f, 0.05f) << "the hull did not follow its mesh";
  // Not rebuilt: the centre of mass of the old box and the spin stay as they were.
  EXPECT_EQ(rb->centerOfMass(), com);
  EXPECT_NEAR(rb->angularVelocity().y, 1.f, 1e-3f);
  // A rebuild, as on a new mesh, would put the centre in the middle of the taller box.
  hull->SetSharedMesh(mesh);
  Steps(1);
  EXPECT_NEAR(rb->centerOfMass().y, 0.5f, 0.05f);
}

TEST_F(MeshAndForceTest, TriangleMeshFloorCanBeReplacedAtRunTime) {
  GameObject* floor = GameObject::Create("Floor");
  auto* mc = floor->AddComponent<MeshCollider>();
  mc->SetSharedMesh(Square(10.f, 0.f));
  GameObject* box = Box("Box", {0, 1.f, 0});
  Steps(50);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
  mc->SetSharedMesh(Square(10.f, -2.f));  // the floor drops
  Steps(80);
  EXPECT_NEAR(box->transform()->position().y, -1.5f, 0.05f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 5, 3}, Vector3::down, hit, 20.f));
  EXPECT_NEAR(hit.point.y, -2.f, 1e-3f);
}

TEST_F(MeshAndForceTest, ConvexMeshBodyRestsOnItsHull) {
  Ground();
  GameObject* rock = GameObject::Create("Rock");
  rock->transform()->SetPosition({0, 2, 0});
  auto* mc = rock->AddComponent<MeshCollider>();
  auto cube = std::make_shared<Mesh>();
  for (float x : {-0.5f, 0.5f}) {
    for (float y : {-0.5f, 0.5f}) {
      for (float z : {-0.5f, 0.5f}) cube->vertices.push_back({x, y, z});
    }
  }
  mc->SetConvex(true);
  mc->SetSharedMesh(cube);
  rock->AddComponent<Rigidbody>();
  Steps(80);
  EXPECT_NEAR(rock->transform()->position().y, 0.5f, 0.06f);
}

TEST_F(MeshAndForceTest, ExplosionPushesAwayAndFallsOffWithDistance) {
  GameObject* nearBox = Box("Near", {3, 0, 0});
  GameObject* farBox = Box("Far", {-8, 0, 0});
  GameObject* outside = Box("Outside", {0, 0, 30});
  for (GameObject* g : {nearBox, farBox, outside}) g->GetComponent<Rigidbody>()->SetUseGravity(false);
  Steps(1);
  for (GameObject* g : {nearBox, farBox, outside}) {
    g->GetComponent<Rigidbody>()->AddExplosionForce(100.f, Vector3::zero, 20.f, 0.f, ForceMode::Impulse);
  }
  Vector3 vn = nearBox->GetComponent<Rigidbody>()->velocity();
  Vector3 vf = farBox->GetComponent<Rigidbody>()->velocity();
  EXPECT_GT(vn.x, 0.f);
  EXPECT_LT(vf.x, 0.f);
  EXPECT_GT(vn.magnitude(), vf.magnitude());
  EXPECT_NEAR(vn.magnitude(), 100.f * (1.f - 2.5f / 20.f), 1.f);  // nearest point of the box is 2.5 m away
  EXPECT_EQ(outside->GetComponent<Rigidbody>()->velocity(), Vector3::zero);
}

}  // namespace
}  // namespace engine::test
