#pragma once
// Debris that removes itself a while after each switch-on: broken wall pieces after a second, any other
// object after its own time. Whoever holds such an object holds it by Ref, so it reads empty once gone.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class FracturedPieces : public engine::Component {
 public:
  static constexpr float kLifetime = 1.f;
  void OnEnable() override { engine::Destroy(gameObject(), kLifetime); }
  std::string_view TypeName() const override { return "FracturedPieces"; }
};

class SelfDestructionByTimer : public engine::Component {
 public:
  float AutoDestrTime = 5.f;  // game seconds
  void OnEnable() override { engine::Destroy(gameObject(), AutoDestrTime); }
  std::string_view TypeName() const override { return "SelfDestructionByTimer"; }
};
