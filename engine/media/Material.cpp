/*
 * Copies materials and looks up their named properties, with a fixed fallback for a name that was
 * not set. Lookups use find, not operator[], so reading a property doesn't create it and
 * HasProperty stays truthful.
 */
#include "engine/media/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Clone() const {
  auto m = std::make_shared<Material>(name() + " (Instance)", shader);
  // The constructor set only the name and shader; a field added to Material must be copied here
  // too, or clones lose it.
  m->renderQueue = renderQueue;
  m->colors_ = colors_;
  m->floats_ = floats_;
  m->textures_ = textures_;
  m->scales_ = scales_;
  m->offsets_ = offsets_;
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
Vector2 Material::GetTextureScale(const std::string& p) const {
  auto it = scales_.find(p);
  return it == scales_.end() ? Vector2{1.f, 1.f} : it->second;
}
Vector2 Material::GetTextureOffset(const std::string& p) const {
  auto it = offsets_.find(p);
  return it == offsets_.end() ? Vector2{0.f, 0.f} : it->second;
}
bool Material::HasProperty(const std::string& p) const {
  // A tiling or offset alone doesn't count as having the property.
  return colors_.count(p) || floats_.count(p) || textures_.count(p);
}

}  // namespace engine
