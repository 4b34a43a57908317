#pragma once
// Blows a wrecked car apart (every body part off, wheels gone, the effect shown) and pushes the cars
// around it away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CarExplosion : public engine::Component {
 public:
  static constexpr float radius = 15.f;
  static constexpr float power = 200.f;
  engine::Ref<engine::GameObject> explosionFX;

  void Detonation();
  std::string_view TypeName() const override { return "CarExplosion"; }
};
