/*
 * Connects a mesh generator to the object's mesh filter, and lists hexagon points as plain
 * positions. On waking, the view hands the filter the generator's kept mesh; UpdateMesh builds a
 * fresh one, stores it in mesh and passes it on only when isSetIntoFilter is set.
 */
#include "game/modes/procedural/MeshView.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Gameplay::MapUtils::MeshGeneration {

engine::MeshFilter* MeshView::Filter() {
  if (!_meshFilter) _meshFilter = GetComponent<engine::MeshFilter>();
  return _meshFilter.get();
}

void MeshView::Awake() {
  if (engine::MeshFilter* filter = Filter()) filter->SetMesh(meshGenerator ? meshGenerator->GetMesh() : nullptr);
}

void MeshView::UpdateMesh() {
  if (!meshGenerator) return;
  mesh = meshGenerator->GenerateMesh();
  if (isSetIntoFilter) {
    if (engine::MeshFilter* filter = Filter()) filter->SetMesh(mesh);
  }
}

void HexagonTestVisualizator::GenerateDots() {
  sqrtOfThreeHalved = HexagonMeshGenerator::kSqrtOfThreeHalved;
  const auto core = HexagonMeshGenerator::CoreDots(radius);
  dots.assign(core.begin(), core.end());
  // One divider leaves just the centre and corners in dots; with 2, each main triangle gets rows
  // of 1, 2 and 3 points, spokes repeated between neighbours.
  if (dividersCount == 1) return;
  const int d = std::clamp(dividersCount, 1, HexagonMeshGenerator::kMaxDividers);
  mainTriangles.assign(HexagonMeshGenerator::kMainTriangles.begin(), HexagonMeshGenerator::kMainTriangles.end());
  internalTriangles.clear();
  for (const auto& t : mainTriangles) {
    HexagonMeshGenerator::InternalTriangles tri(core[t[0]], core[t[1]], core[t[2]], d);
    auto& rows = internalTriangles.emplace_back();
    for (const auto& row : tri.dotsWithDepth) {
      auto& out = rows.emplace_back();
      for (const auto& p : row) out.push_back(p.Position);
    }
  }
}

}  // namespace Gameplay::MapUtils::MeshGeneration
