/*
 * Derives normals and bounds from a mesh's plain vertex and triangle arrays. The full normal pass
 * visits every triangle, while the partial one uses lists of the triangles around each vertex to
 * redo just the neighbourhood of moved vertices. Those lists are built lazily by BuildAround and
 * dropped by the full pass and by Clear, so the next partial call builds them again. Each public
 * operation ends by raising the version.
 */
#include "engine/media/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  tangents.clear();
  colors.clear();
  uv.clear();
  triangles.clear();
  bounds_ = {};
  // Empty offsets mark the lists as stale, since a valid table has vertexCount() + 1 entries and
  // so at least one.
  aroundStart_.clear();
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  const size_t nv = vertices.size();
  normals.assign(nv, Vector3::zero);
  // Leftover indices that don't form a whole triangle are ignored: 8 indices count as 6.
  const size_t count = triangles.size() - triangles.size() % 3;
  const int* tri = triangles.data();
  // Checked once up front, so that the sum below runs without a test per corner.
  int lo = 0, hi = -1;
  if (count > 0) {
    lo = hi = tri[0];
    for (size_t i = 1; i < count; ++i) {
      lo = std::min(lo, tri[i]);
      hi = std::max(hi, tri[i]);
    }
  }
  // With no triangles, lo = 0 and hi = -1 pass this test even for an empty mesh. One bad index
  // anywhere turns on the test per triangle below, which skips just the bad triangles.
  const bool checked = lo >= 0 && hi < static_cast<int>(nv);
  const Vector3* v = vertices.data();
  Vector3* n = normals.data();
  aroundStart_.clear();  // triangles may have changed: the partial refresh rebuilds its lists
  for (size_t t = 0; t < count; t += 3) {
    const int a = tri[t], b = tri[t + 1], c = tri[t + 2];
    if (!checked && (a < 0 || b < 0 || c < 0 || a >= static_cast<int>(nv) || b >= static_cast<int>(nv) ||
                     c >= static_cast<int>(nv))) {
      continue;
    }
    // Clockwise winding faces the viewer in our left-handed frame.
    const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    n[a] += face;
    n[b] += face;
    n[c] += face;
  }
  for (size_t i = 0; i < nv; ++i) {
    const float len2 = n[i].sqrMagnitude();
    // Vertices without triangles, or whose faces cancel out, get a zero normal instead of a
    // division by nearly zero.
    n[i] = len2 > 1e-10f ? n[i] * (1.f / std::sqrt(len2)) : Vector3::zero;
  }
  MarkChanged();
}

// A counting sort: count triangles per vertex one slot up, turn the counts into start offsets,
// then place the triangle numbers. For 4 vertices and triangles 0,1,2 and 0,2,3 the offsets become
// 0,2,3,5,6 and around_ becomes 0,1,0,0,1,1, so vertex 2 owns entries 3 and 4: triangles 0 and 1.
void Mesh::BuildAround() {
  const int nv = vertexCount();
  const size_t count = triangles.size() - triangles.size() % 3;
  aroundStart_.assign(static_cast<size_t>(nv) + 1, 0);
  for (size_t i = 0; i < count; ++i) {
    const int v = triangles[i];
    if (v >= 0 && v < nv) ++aroundStart_[static_cast<size_t>(v) + 1];
  }
  for (int v = 0; v < nv; ++v) aroundStart_[static_cast<size_t>(v) + 1] += aroundStart_[static_cast<size_t>(v)];
  around_.assign(static_cast<size_t>(aroundStart_.back()), 0);
  std::vector<int> fill(aroundStart_.begin(), aroundStart_.end() - 1);
  for (size_t i = 0; i < count; ++i) {
    const int v = triangles[i];
    if (v >= 0 && v < nv) around_[static_cast<size_t>(fill[static_cast<size_t>(v)]++)] = static_cast<int>(i / 3);
  }
  mark_.assign(static_cast<size_t>(nv), 0);
}

void Mesh::RecalculateNormals(std::span<const int> moved) {
  const int nv = vertexCount();
  if (normals.size() != vertices.size() || aroundStart_.size() != static_cast<size_t>(nv) + 1) {
    if (normals.size() != vertices.size()) {
      RecalculateNormals();
      return;
    }
    BuildAround();
  }
  const int* tri = triangles.data();
  auto valid = [nv](int i) { return i >= 0 && i < nv; };
  // Every corner of a triangle at a moved vertex has a new normal.
  touched_.clear();
  for (int m : moved) {
    if (!valid(m)) continue;
    for (int k = aroundStart_[static_cast<size_t>(m)]; k < aroundStart_[static_cast<size_t>(m) + 1]; ++k) {
      const int t = around_[static_cast<size_t>(k)] * 3;
      for (int c = 0; c < 3; ++c) {
        const int v = tri[t + c];
        if (mark_[static_cast<size_t>(v)]) continue;
        mark_[static_cast<size_t>(v)] = 1;
        touched_.push_back(v);
      }
    }
  }
  const Vector3* p = vertices.data();
  for (int v : touched_) {
    // Summed afresh over all triangles around the vertex, unmoved ones included, because the
    // stored normal is normalized and no longer holds their separate shares.
    Vector3 sum;
    for (int k = aroundStart_[static_cast<size_t>(v)]; k < aroundStart_[static_cast<size_t>(v) + 1]; ++k) {
      const int t = around_[static_cast<size_t>(k)] * 3;
      const int a = tri[t], b = tri[t + 1], c = tri[t + 2];
      if (!valid(a) || !valid(b) || !valid(c)) continue;
      sum += Vector3::Cross(p[b] - p[a], p[c] - p[a]);
    }
    const float len2 = sum.sqrMagnitude();
    normals[static_cast<size_t>(v)] = len2 > 1e-10f ? sum * (1.f / std::sqrt(len2)) : Vector3::zero;
    // Unmarking just the touched vertices leaves mark_ all zero for the next call without sweeping
    // the whole mesh.
    mark_[static_cast<size_t>(v)] = 0;
  }
  MarkChanged();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
  } else {
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const auto& v : vertices) {
      lo = Vector3::Min(lo, v);
      hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
  }
  MarkChanged();
}

}  // namespace engine
