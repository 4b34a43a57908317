#pragma once
// Paints a car with one of its own skins: a copy of its damage body material with the skin's texture
// and colour, on every mesh renderer of the car. Every car model carries one.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

class OnlineSkinner : public engine::Component {
 public:
  struct Skin {
    std::string texture;
    engine::Color color;
  };
  std::vector<Skin> skins;
  int carSkin = 0;
  bool initialised = false;

  // carSkin = the stored "Car<index>_Skin" (default 0).
  void GetSkin(int carIndex);
  void ApplySkin(int skinIndex);
  std::string_view TypeName() const override { return "OnlineSkinner"; }
};
