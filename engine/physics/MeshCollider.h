#pragma once
// Collider from a mesh: a convex hull of its vertices, or its triangles (for static and kinematic
// objects). Replacing the mesh, or changing it and calling SetSharedMesh again, rebuilds the shape.
#include <memory>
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
  std::string_view TypeName() const override { return "MeshCollider"; }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

 private:
  std::shared_ptr<Mesh> mesh_;
  bool convex_ = false;
};

}  // namespace engine
