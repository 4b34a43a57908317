#pragma once
// Mesh: vertex data and triangles, shared by mesh filters and mesh colliders. Plain arrays that code
// reads, changes and writes back (deformation, generated road pieces).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Bounds.h"

namespace engine {

class Mesh : public Object {
 public:
  Mesh() : Object("Mesh") {}
  explicit Mesh(std::string name) : Object(std::move(name)) {}

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  std::vector<Vector2> uv;
  std::vector<int> triangles;  // three vertex indices per triangle

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }

  void Clear();
  // Area-weighted vertex normals from the triangles.
  void RecalculateNormals();
  // The same, only for the vertices that share a triangle with one of `moved` (after a local change of
  // the vertices; a change of the triangles needs the full call).
  void RecalculateNormals(std::span<const int> moved);
  void RecalculateBounds();
  // Bumped on every change made through the calls above or MarkChanged; mesh colliders rebuild on it.
  std::uint32_t version() const { return version_; }
  void MarkChanged() { ++version_; }

 private:
  Bounds bounds_;
  std::uint32_t version_ = 0;
  // Triangles around each vertex (offsets into one list), built on the first partial refresh.
  std::vector<int> aroundStart_, around_;
  std::vector<char> mark_;
  std::vector<int> touched_;
  void BuildAround();
};

}  // namespace engine
