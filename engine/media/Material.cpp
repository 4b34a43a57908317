#include "engine/media/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Clone() const {
  auto m = std::make_shared<Material>(name() + " (Instance)", shader);
  m->renderQueue = renderQueue;
  m->colors_ = colors_;
  m->floats_ = floats_;
  m->textures_ = textures_;
  return m;
}

Color Material::GetColor(const std::string& p) const {
  auto it = colors_.find(p);
  return it == colors_.end() ? Color::white() : it->second;
}
float Material::GetFloat(const std::string& p) const {
  auto it = floats_.find(p);
  return it == floats_.end() ? 0.f : it->second;
}
std::string Material::GetTexture(const std::string& p) const {
  auto it = textures_.find(p);
  return it == textures_.end() ? std::string() : it->second;
}
bool Material::HasProperty(const std::string& p) const {
  return colors_.count(p) || floats_.count(p) || textures_.count(p);
}

}  // namespace engine
