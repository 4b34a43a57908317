#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshFilter.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class MeshTest : public EngineTest {};

// A flat square of two triangles, `half` metres from the centre each way, at height y.
std::shared_ptr<Mesh> Square(float half, float y) {
  auto m = std::make_shared<Mesh>("Square");
  m->vertices = {{-half, y, -half}, {-half, y, half}, {half, y, half}, {half, y, -half}};
  m->triangles = {0, 1, 2, 0, 2, 3};
  return m;
}

TEST_F(MeshTest, NormalsAndBoundsFollowTheVertices) {
  auto m = Square(2.f, 1.f);
  m->RecalculateNormals();
  m->RecalculateBounds();
  ASSERT_EQ(m->normals.size(), 4u);
  for (const auto& n : m->normals) EXPECT_NEAR(n.y, 1.f, 1e-5f);  // clockwise from above faces up
  EXPECT_EQ(m->bounds().center, Vector3(0, 1, 0));
  EXPECT_EQ(m->bounds().size(), Vector3(4, 0, 4));
  m->triangles.push_back(7);  // a broken index is skipped, not read
  m->RecalculateNormals();
  EXPECT_NEAR(m->normals[0].y, 1.f, 1e-5f);
}

TEST_F(MeshTest, MeshFilterGivesTheObjectItsOwnCopy) {
  GameObject* g = GameObject::Create("Car");
  auto* mf = g->AddComponent<MeshFilter>();
  auto asset = Square(1.f, 0.f);
  mf->sharedMesh = asset;
  auto own = mf->mesh();
  own->vertices[0].y = 5.f;
  EXPECT_EQ(asset->vertices[0].y, 0.f);
  EXPECT_EQ(mf->mesh(), own);
}

}  // namespace
}  // namespace engine::test
