#pragma once
// Puts a generated mesh into the mesh filter of its object when created; UpdateMesh builds a new one.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/MeshFilter.h"
#include "game/modes/procedural/MeshGenerators.h"

namespace Gameplay::MapUtils::MeshGeneration {

class MeshView : public engine::Component {
 public:
  enum class MeshType { Hexagon = 0, Quad = 1 };

  engine::Ref<engine::MeshFilter> _meshFilter;  // the filter on this object when unset
  std::shared_ptr<AbstractMeshGenerator> meshGenerator;
  MeshType meshType = MeshType::Hexagon;
  bool isSetIntoFilter = false;
  std::shared_ptr<engine::Mesh> mesh;

  void Awake() override;
  void UpdateMesh();
  std::string_view TypeName() const override { return "MeshView"; }

 private:
  engine::MeshFilter* Filter();
};

// Computes the hexagon's points (and, with more than one divider, its rows) without building a mesh.
class HexagonTestVisualizator : public engine::Component {
 public:
  float radius = 6.f;
  int dividersCount = 1;
  float sqrtOfThreeHalved = 0.f;
  std::vector<std::array<int, 3>> mainTriangles;
  std::vector<std::vector<std::vector<engine::Vector3>>> internalTriangles;  // per triangle, its rows
  std::vector<engine::Vector3> dots;

  void GenerateDots();
  std::string_view TypeName() const override { return "HexagonTestVisualizator"; }
};

}  // namespace Gameplay::MapUtils::MeshGeneration
