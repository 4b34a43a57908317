#pragma once
// Shows the object's mesh with its materials; headless it only keeps the data.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Material.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  std::vector<std::shared_ptr<Material>> sharedMaterials;

  std::shared_ptr<Material> sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
  }
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(m));
    else sharedMaterials.front() = std::move(m);
  }
  // Toggled to hide the object without switching it off.
  bool visible = true;

  std::string_view TypeName() const override { return "MeshRenderer"; }
};

}  // namespace engine
