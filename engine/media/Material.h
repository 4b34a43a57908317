#pragma once
// A material as plain data: a shader name and named colours, floats and textures (texture names).
// Renderers that share one material see each other's changes; Clone makes an own copy.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class Material : public Object {
 public:
  explicit Material(std::string name = "Material", std::string shader = "Standard")
      : Object(std::move(name)), shader(std::move(shader)) {}
  static std::shared_ptr<Material> Create(std::string name, std::string shader = "Standard") {
    return std::make_shared<Material>(std::move(name), std::move(shader));
  }
  std::shared_ptr<Material> Clone() const;

  std::string shader;
  int renderQueue = 2000;

  // The main colour and texture ("_Color", "_MainTex").
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  std::string mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::string t) { SetTexture("_MainTex", std::move(t)); }

  void SetColor(const std::string& property, Color c) { colors_[property] = c; }
  Color GetColor(const std::string& property) const;  // white when unset
  void SetFloat(const std::string& property, float v) { floats_[property] = v; }
  float GetFloat(const std::string& property) const;  // 0 when unset
  void SetTexture(const std::string& property, std::string texture) { textures_[property] = std::move(texture); }
  std::string GetTexture(const std::string& property) const;  // empty when unset
  bool HasProperty(const std::string& property) const;
  // The part of a texture shown: its tiling (1, 1 when unset) and its offset (0, 0 when unset).
  void SetTextureScale(const std::string& property, Vector2 scale) { scales_[property] = scale; }
  Vector2 GetTextureScale(const std::string& property) const;
  void SetTextureOffset(const std::string& property, Vector2 offset) { offsets_[property] = offset; }
  Vector2 GetTextureOffset(const std::string& property) const;

  const std::map<std::string, Color>& colors() const { return colors_; }
  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, std::string>& textures() const { return textures_; }

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, std::string> textures_;
  std::map<std::string, Vector2> scales_;
  std::map<std::string, Vector2> offsets_;
};

}  // namespace engine
