#pragma once
// Holds the mesh an object shows. `mesh()` gives the object its own copy on first use, as deformation
// needs; `sharedMesh` is the asset itself.
#include <memory>

#include "engine/core/Component.h"
#include "engine/media/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;

  // This object's own mesh (copied from sharedMesh once, then kept).
  std::shared_ptr<Mesh> mesh();
  void SetMesh(std::shared_ptr<Mesh> m);

  std::string_view TypeName() const override { return "MeshFilter"; }

 private:
  std::shared_ptr<Mesh> own_;
};

}  // namespace engine
