#pragma once
// Generated flat meshes for map pieces: a regular hexagon subdivided into triangles and a quad, both in
// the XY plane at z = 0 and facing -z. Every triangle is wound so that its face normal is the mesh's
// normal, and the hexagon's subdivision is capped so its vertex count stays bounded.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/math/Math.h"
#include "engine/media/Mesh.h"

namespace Gameplay::MapUtils::MeshGeneration {

class AbstractMeshGenerator {
 public:
  virtual ~AbstractMeshGenerator() = default;
  // The mesh built by the first call, kept for later calls.
  std::shared_ptr<engine::Mesh> GetMesh();
  // A fresh mesh every time; the kept one is left alone.
  std::shared_ptr<engine::Mesh> GenerateNewMesh() { return GenerateMesh(); }
  virtual std::shared_ptr<engine::Mesh> GenerateMesh() = 0;

  std::shared_ptr<engine::Mesh> cashedMesh;
};

class HexagonMeshGenerator : public AbstractMeshGenerator {
 public:
  static constexpr float kSqrtOfThreeHalved = 0.8660254f;
  // 1 + 3 d (d + 1) vertices: 64 dividers give 12481, well inside a 16-bit index range.
  static constexpr int kMaxDividers = 64;

  // One main triangle cut into rows: row r holds r + 1 points from the left spoke to the right one.
  struct InternalTriangles {
    struct IndexedPosition {
      engine::Vector3 Position;
      int Index = -1;
    };
    InternalTriangles(engine::Vector3 start, engine::Vector3 left, engine::Vector3 right, int depth);

    engine::Vector3 _startPointPosition, _leftPointPosition, _rightPointPosition;
    int _depth = 1;
    engine::Vector3 _firstVector, _secondVector;
    std::vector<std::vector<IndexedPosition>> dotsWithDepth;
  };

  float sideLength = 6.f;
  int dividersCount = 1;

  std::shared_ptr<engine::Mesh> GenerateMesh() override;
  virtual void SetUVs();

  // The centre and the six corners of a hexagon of side `s`, corner 1 on +x, anticlockwise.
  static std::array<engine::Vector3, 7> CoreDots(float s);
  static constexpr std::array<std::array<int, 3>, 6> kMainTriangles{
      {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 6}, {0, 6, 1}}};
  // The divider count actually used: 1 to kMaxDividers.
  int UsedDividers() const;

 private:
  std::vector<InternalTriangles> _internalTriangles;
  std::shared_ptr<engine::Mesh> _mesh;
  std::vector<engine::Vector3> _vertices;
  std::vector<int> _triangles;
};

class QuadMeshGenerator : public AbstractMeshGenerator {
 public:
  float width = 1.f;
  float height = 1.f;
  std::shared_ptr<engine::Mesh> GenerateMesh() override;
};

// Every generated mesh faces -z.
inline constexpr engine::Vector3 kGeneratedNormal{0.f, 0.f, -1.f};
// Appends a triangle wound so that its face normal (by the engine's winding) points along `normal`.
void AddFacing(std::vector<int>& triangles, const std::vector<engine::Vector3>& vertices, int a, int b, int c,
               engine::Vector3 normal);

}  // namespace Gameplay::MapUtils::MeshGeneration
