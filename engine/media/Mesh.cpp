#include "engine/media/Mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  tangents.clear();
  colors.clear();
  uv.clear();
  triangles.clear();
  bounds_ = {};
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::zero);
  const int n = static_cast<int>(vertices.size());
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    // Clockwise winding faces the viewer in our left-handed frame.
    Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (auto& v : normals) v = v.normalized();
  MarkChanged();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
  } else {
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
