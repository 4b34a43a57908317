#pragma once
// Collider from a mesh: a convex hull of its vertices, or its triangles (for static and kinematic
// objects). Replacing the mesh, or changing it and calling SetSharedMesh again, rebuilds the shape.
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/media/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  ~MeshCollider() override;
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  bool convex() const { return convex_; }
  void SetConvex(bool on);
  // The listed vertices of the shared mesh have moved: a hull of a small mesh (one point per vertex)
  // moves those points in place, keeping the body, its mass and its joints as they are; anything else
  // is rebuilt as on SetSharedMesh.
  void RefitVertices(std::span<const int> moved);
  // Meshes up to this many vertices keep one hull point per vertex, so that they can be refitted.
  static constexpr int kRefitVertices = 512;
  std::string_view TypeName() const override { return "MeshCollider"; }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

 private:
  std::shared_ptr<Mesh> mesh_;
  bool convex_ = false;
};

}  // namespace engine
