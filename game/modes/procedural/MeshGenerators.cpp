/*
 * Builds flat meshes from a few size fields. The hexagon is split into six main triangles around
 * its centre; each is cut into rows of points, the points are numbered so that neighbours share
 * their common spoke, and the rows are then joined into small triangles. Both shapes pass their
 * triangles through AddFacing, so the corner order at the call sites does not decide the winding.
 */
#include "game/modes/procedural/MeshGenerators.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Gameplay::MapUtils::MeshGeneration {

using engine::Vector3;

std::shared_ptr<engine::Mesh> AbstractMeshGenerator::GetMesh() {
  // The kept mesh is not rebuilt when size fields change later; a direct GenerateMesh call uses
  // the new values.
  if (!cashedMesh) cashedMesh = GenerateMesh();
  return cashedMesh;
}

void AddFacing(std::vector<int>& triangles, const std::vector<Vector3>& vertices, int a, int b, int c,
               Vector3 normal) {
  const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
  // Swapping two corners reverses the cross product; a triangle without area gives a dot of 0 and
  // keeps its given order.
  if (Vector3::Dot(face, normal) < 0.f) std::swap(b, c);
  triangles.insert(triangles.end(), {a, b, c});
}

HexagonMeshGenerator::InternalTriangles::InternalTriangles(Vector3 start, Vector3 left, Vector3 right, int depth)
    : _startPointPosition(start), _leftPointPosition(left), _rightPointPosition(right), _depth(depth) {
  // The division needs a depth of at least 1, which both callers ensure by clamping.
  auto step = [depth](Vector3 edge) { return edge.magnitude() < 0.00001f ? Vector3::zero : edge / float(depth); };
  _firstVector = step(left - start);
  _secondVector = step(right - start);
  dotsWithDepth.push_back({{start, -1}});
  for (int r = 1; r <= depth; ++r) {
    const auto& above = dotsWithDepth.back();
    std::vector<IndexedPosition> row;
    row.reserve(static_cast<size_t>(r) + 1);
    row.push_back({above[0].Position + _firstVector, -1});
    // Point j of row r lies at start + (r - j) * _firstVector + j * _secondVector, so the last row
    // runs from the left corner to the right one.
    for (int j = 1; j <= r; ++j) row.push_back({above[static_cast<size_t>(j - 1)].Position + _secondVector, -1});
    dotsWithDepth.push_back(std::move(row));
  }
}

std::array<Vector3, 7> HexagonMeshGenerator::CoreDots(float s) {
  const float h = s * kSqrtOfThreeHalved;
  return {Vector3{0, 0, 0},      Vector3{s, 0, 0},       Vector3{s / 2, h, 0}, Vector3{-s / 2, h, 0},
          Vector3{-s, 0, 0},     Vector3{-s / 2, -h, 0}, Vector3{s / 2, -h, 0}};
}

int HexagonMeshGenerator::UsedDividers() const { return std::clamp(dividersCount, 1, kMaxDividers); }

std::shared_ptr<engine::Mesh> HexagonMeshGenerator::GenerateMesh() {
  const int d = UsedDividers();
  if (d != dividersCount) {
    engine::Debug::LogWarning("[HexagonMeshGenerator] dividersCount " + std::to_string(dividersCount) +
                              " is outside 1.." + std::to_string(kMaxDividers) + "; using " + std::to_string(d));
  }
  const auto core = CoreDots(sideLength);
  _internalTriangles.clear();
  for (const auto& t : kMainTriangles) _internalTriangles.emplace_back(core[t[0]], core[t[1]], core[t[2]], d);

  // The centre, then row by row each triangle's points past its left spoke (shared with the previous one).
  _vertices.assign(1, core[0]);
  // With d = 2, row 1 takes indices 1 to 6 and row 2 takes 7 to 18, giving 19 vertices.
  for (int r = 1; r <= d; ++r) {
    for (auto& tri : _internalTriangles) {
      for (int j = 1; j <= r; ++j) {
        tri.dotsWithDepth[r][j].Index = static_cast<int>(_vertices.size());
        _vertices.push_back(tri.dotsWithDepth[r][j].Position);
      }
    }
  }
  // This needs a second pass because triangle 0 borrows its left spoke from triangle 5, which is
  // numbered last in each row.
  for (size_t k = 0; k < _internalTriangles.size(); ++k) {
    auto& tri = _internalTriangles[k];
    const auto& prev = _internalTriangles[(k + _internalTriangles.size() - 1) % _internalTriangles.size()];
    tri.dotsWithDepth[0][0].Index = 0;
    for (int r = 1; r <= d; ++r) tri.dotsWithDepth[r][0].Index = prev.dotsWithDepth[r][r].Index;
  }

  _triangles.clear();
  // Row r yields r triangles based on it and r - 1 based on the row above: d * d per main
  // triangle, three indices each.
  _triangles.reserve(static_cast<size_t>(6 * d * d * 3));
  for (const auto& tri : _internalTriangles) {
    for (int r = 1; r <= d; ++r) {
      const auto& row = tri.dotsWithDepth[r];
      const auto& above = tri.dotsWithDepth[r - 1];
      for (int j = 0; j < r; ++j) {
        AddFacing(_triangles, _vertices, row[j].Index, row[j + 1].Index, above[j].Index, kGeneratedNormal);
        if (j + 1 < static_cast<int>(above.size())) {
          AddFacing(_triangles, _vertices, above[j].Index, above[j + 1].Index, row[j + 1].Index, kGeneratedNormal);
        }
      }
    }
  }

  _mesh = std::make_shared<engine::Mesh>("Hexagon");
  _mesh->vertices = _vertices;
  _mesh->normals.assign(_vertices.size(), kGeneratedNormal);
  _mesh->triangles = _triangles;
  // SetUVs reads _mesh->vertices, so it has to come after they are filled.
  SetUVs();
  _mesh->RecalculateBounds();
  _mesh->MarkChanged();
  return _mesh;
}

void HexagonMeshGenerator::SetUVs() {
  const float s = sideLength;
  const float h = s * kSqrtOfThreeHalved;
  _mesh->uv.clear();
  _mesh->uv.reserve(_mesh->vertices.size());
  for (const Vector3& v : _mesh->vertices) {
    // Maps the hexagon's extent to 0..1: with side 6, x = -6, 0 and 6 give u = 0, 0.5 and 1. A
    // side of 0 gives 0.5 instead of a division by zero.
    _mesh->uv.push_back({s != 0.f ? (v.x + s) / (2 * s) : 0.5f, h != 0.f ? (v.y + h) / (2 * h) : 0.5f});
  }
}

std::shared_ptr<engine::Mesh> QuadMeshGenerator::GenerateMesh() {
  auto mesh = std::make_shared<engine::Mesh>("Quad");
  const float w = width, t = height;
  mesh->vertices = {{0, 0, 0}, {w, 0, 0}, {0, t, 0}, {w, t, 0}};
  AddFacing(mesh->triangles, mesh->vertices, 0, 2, 1, kGeneratedNormal);
  AddFacing(mesh->triangles, mesh->vertices, 2, 3, 1, kGeneratedNormal);
  mesh->normals.assign(4, kGeneratedNormal);
  mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  mesh->RecalculateBounds();
  mesh->MarkChanged();
  return mesh;
}

}  // namespace Gameplay::MapUtils::MeshGeneration
