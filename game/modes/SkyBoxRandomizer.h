#pragma once
// Gives the level's sky one of its candidate textures, picked at random when the level starts.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Material.h"

class SkyBoxRandomizer : public engine::Component {
 public:
  std::shared_ptr<engine::Material> mat;
  std::vector<std::string> textures;

  void Awake() override;
  std::string_view TypeName() const override { return "SkyBoxRandomizer"; }
};
