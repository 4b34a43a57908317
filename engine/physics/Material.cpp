/*
 * Looks up colours, floats and texture strings by property name; an absent name gives white, zero
 * or an empty string, so only HasProperty tells an absent property from one set to that value.
 */
#include "engine/physics/Material.h"

namespace engine {

bool Material::HasProperty(std::string_view name) const {
  return colors_.find(name) != colors_.end() || floats_.find(name) != floats_.end() ||
         textures_.find(name) != textures_.end();
}

Color Material::GetColor(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::white() : it->second;
}

float Material::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}

std::string Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? std::string() : it->second;
}

}  // namespace engine
