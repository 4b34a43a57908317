#pragma once
// Material as plain data: a shader name and named textures, colours and floats. Nothing is drawn
// headless; game code reads and writes these values (damage stages, paint, skins).
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"

namespace engine {

class Material : public Object {
 public:
  Material() : Object("Material") {}
  explicit Material(std::string name) : Object(std::move(name)) {}

  std::string shader;
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::string mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::string tex) { SetTexture("_MainTex", std::move(tex)); }

  bool HasProperty(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const Color& c) { colors_[std::string(name)] = c; }
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  // Textures are named resources; the empty name means none.
  std::string GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::string tex) { textures_[std::string(name)] = std::move(tex); }

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, std::string, std::less<>> textures_;
};

}  // namespace engine
