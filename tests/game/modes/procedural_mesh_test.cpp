// The generated map meshes: the hexagon's layout, counts and UVs, every triangle facing the way its
// normals do, the area it covers, the bound on its subdivision, and the cache of a generator.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/media/MeshFilter.h"
#include "game/modes/procedural/MeshGenerators.h"
#include "game/modes/procedural/MeshView.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Gameplay::MapUtils::MeshGeneration;
using engine::Vector3;

class ProceduralMeshTest : public engine::test::EngineTest {};

// Each triangle's face normal (by the engine's winding) must point the way the vertex normals do, and
// the triangles together must cover exactly the shape's area, each vertex used at least once.
void ExpectWoundToItsNormalsCovering(const engine::Mesh& m, float area) {
  // A failed ASSERT returns from this helper only, so the calling test carries on with its next
  // lines.
  ASSERT_EQ(m.triangles.size() % 3, 0u);
  ASSERT_EQ(m.normals.size(), m.vertices.size());
  float covered = 0.f;
  std::set<int> used;
  for (size_t t = 0; t < m.triangles.size(); t += 3) {
    const int a = m.triangles[t], b = m.triangles[t + 1], c = m.triangles[t + 2];
    ASSERT_TRUE(a >= 0 && b >= 0 && c >= 0 && a < m.vertexCount() && b < m.vertexCount() && c < m.vertexCount());
    // The cross product does two jobs: its direction gives the side the winding faces, and its
    // length is twice the triangle's area, which is why half of it is summed. A tiny length would
    // leave no usable direction, so that is ruled out first.
    const Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    ASSERT_GT(face.magnitude(), 1e-6f) << "degenerate triangle " << t / 3;
    // Comparing with the normal of the first corner is enough, since the last line requires every
    // normal to be {0, 0, -1}.
    EXPECT_GT(Vector3::Dot(face.normalized(), m.normals[a]), 0.999f) << "triangle " << t / 3 << " faces away";
    covered += face.magnitude() / 2.f;
    used.insert({a, b, c});
  }
  EXPECT_NEAR(covered, area, area * 1e-4f);
  // The indices were already checked to be in range, so a set as large as the vertex count means
  // no vertex is left unused.
  EXPECT_EQ(static_cast<int>(used.size()), m.vertexCount());
  for (const Vector3& n : m.normals) EXPECT_EQ(n, (Vector3{0, 0, -1}));
}

TEST_F(ProceduralMeshTest, TheDefaultHexagonIsTheCentreAndSixCornersInOneTrianglePerSide) {
  HexagonMeshGenerator hex;
  auto m = hex.GetMesh();
  const float s = 6.f, h = s * 0.8660254f;
  // The centre first, then the corners counter-clockwise in x and y from the upper right, ending
  // at {s, 0, 0}. The default side is 6, so h is about 5.196, half the hexagon's height.
  const std::vector<Vector3> expected = {{0, 0, 0},       {s / 2, h, 0},  {-s / 2, h, 0}, {-s, 0, 0},
                                         {-s / 2, -h, 0}, {s / 2, -h, 0}, {s, 0, 0}};
  ASSERT_EQ(m->vertexCount(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR((m->vertices[i] - expected[i]).magnitude(), 0.f, 1e-5f) << "vertex " << i;
  }
  EXPECT_EQ(m->triangles.size(), 18u);
  // The UVs map the bounding box to 0..1: x runs from -6 to 6, so the corner at 6 gives (6 + 6) /
  // 12 = 1 and the centre gives 0.5.
  EXPECT_NEAR(m->uv[6].x, 1.f, 1e-6f);
  EXPECT_NEAR(m->uv[6].y, 0.5f, 1e-6f);
  EXPECT_NEAR(m->uv[0].x, 0.5f, 1e-6f);
  EXPECT_NEAR(m->uv[0].y, 0.5f, 1e-6f);
}

TEST_F(ProceduralMeshTest, EverySubdivisionIsWoundToItsNormalsAndCoversTheHexagon) {
  for (int d : {1, 2, 3, 7, HexagonMeshGenerator::kMaxDividers}) {
    SCOPED_TRACE("dividers " + std::to_string(d));
    HexagonMeshGenerator hex;
    hex.sideLength = 4.f;
    hex.dividersCount = d;
    auto m = hex.GenerateMesh();
    // Ring k around the centre holds 6k vertices, which sum to 3d(d + 1), and each of the six
    // sides has d * d triangles. For d = 3 that is 37 vertices and 54 triangles, or 162 indices.
    EXPECT_EQ(m->vertexCount(), 1 + 3 * d * (d + 1));
    EXPECT_EQ(m->triangles.size(), static_cast<size_t>(3 * 6 * d * d));
    // A regular hexagon's area is 1.5 * sqrt(3) * side squared, about 41.57 for a side of 4. It
    // does not depend on the number of dividers.
    ExpectWoundToItsNormalsCovering(*m, 1.5f * std::sqrt(3.f) * 16.f);
    // The bounding box maps onto the unit square.
    for (size_t i = 0; i < m->uv.size(); ++i) {
      EXPECT_TRUE(m->uv[i].x >= -1e-5f && m->uv[i].x <= 1.00001f && m->uv[i].y >= -1e-5f && m->uv[i].y <= 1.00001f);
    }
  }
}

TEST_F(ProceduralMeshTest, ASubdivisionOutsideItsRangeIsBoundedAndSaidOnce) {
  struct Case {
    int asked, used;
  };
  for (Case c : {Case{0, 1}, Case{-5, 1}, Case{100000, HexagonMeshGenerator::kMaxDividers}}) {
    // Cleared on every pass, so the message looked for below must come from this request.
    log.Clear();
    HexagonMeshGenerator hex;
    hex.dividersCount = c.asked;
    auto m = hex.GenerateMesh();
    // Zero and negative requests are raised to 1, which gives the plain 7 vertices; 100000 is
    // lowered to the maximum. A mesh is still made in each case.
    EXPECT_EQ(m->vertexCount(), 1 + 3 * c.used * (c.used + 1)) << c.asked;
    EXPECT_TRUE(log.Contains("[HexagonMeshGenerator] dividersCount " + std::to_string(c.asked))) << c.asked;
  }
}

TEST_F(ProceduralMeshTest, TheQuadFacesMinusZWithItsCornersMappedToTheUnitSquare) {
  QuadMeshGenerator quad;
  quad.width = 3.f;
  quad.height = 2.f;
  auto m = quad.GetMesh();
  ASSERT_EQ(m->vertexCount(), 4);
  // The quad starts at the origin and is not centred on it, so its last vertex is {width, height,
  // 0}. The covered area checked below is 3 * 2 = 6.
  EXPECT_EQ(m->vertices[3], (Vector3{3, 2, 0}));
  EXPECT_EQ(m->triangles.size(), 6u);
  ExpectWoundToItsNormalsCovering(*m, 6.f);
  EXPECT_EQ(m->uv[3].x, 1.f);
  EXPECT_EQ(m->uv[3].y, 1.f);
}

TEST_F(ProceduralMeshTest, ANewMeshLeavesTheCachedOneAlone) {
  HexagonMeshGenerator hex;
  // Fetched first so that the cache is filled before the new mesh is made. The comparisons below
  // are of pointers: two meshes with equal contents still count as different.
  auto cached = hex.GetMesh();
  auto fresh = hex.GenerateNewMesh();
  EXPECT_NE(fresh, cached);
  EXPECT_EQ(hex.GetMesh(), cached);
}

TEST_F(ProceduralMeshTest, TheViewFillsItsFilterWhenCreatedAndOnRequestOnlyWhenAskedTo) {
  auto* g = engine::GameObject::Create("Pad");
  // Kept inactive while it is put together, so that the generator is already set when activation
  // fills the filter.
  g->SetActive(false);
  auto* filter = g->AddComponent<engine::MeshFilter>();
  auto* view = g->AddComponent<MeshView>();
  auto gen = std::make_shared<HexagonMeshGenerator>();
  view->meshGenerator = gen;
  g->SetActive(true);
  EXPECT_EQ(filter->sharedMesh, gen->GetMesh());
  view->UpdateMesh();
  // An update makes a mesh of its own and does not take the generator's cached one. With
  // isSetIntoFilter off, the filter keeps the cached mesh it was given on activation.
  EXPECT_NE(view->mesh, gen->GetMesh());
  EXPECT_EQ(filter->sharedMesh, gen->GetMesh()) << "not put into the filter unless asked";
  view->isSetIntoFilter = true;
  view->UpdateMesh();
  EXPECT_EQ(filter->sharedMesh, view->mesh);
}

TEST_F(ProceduralMeshTest, TheTestPointsAreTheCoreAloneForOneDividerAndRowsBeyond) {
  auto* viz = engine::GameObject::Create("Viz")->AddComponent<HexagonTestVisualizator>();
  viz->GenerateDots();
  EXPECT_EQ(viz->dots.size(), 7u);
  EXPECT_TRUE(viz->internalTriangles.empty());
  viz->dividersCount = 3;
  viz->GenerateDots();
  // One entry per side, each with rows 0 to 3 for three dividers. Row 3 has four points, and its
  // last one falls on the corner held in dots[2].
  ASSERT_EQ(viz->internalTriangles.size(), 6u);
  ASSERT_EQ(viz->internalTriangles[0].size(), 4u);
  EXPECT_EQ(viz->internalTriangles[0][3].size(), 4u);
  EXPECT_NEAR((viz->internalTriangles[0][3][3] - viz->dots[2]).magnitude(), 0.f, 1e-4f) << "row 3 ends on the corner";
}

}  // namespace
