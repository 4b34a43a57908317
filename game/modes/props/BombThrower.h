#pragma once
// Throws a bomb from the fracture package's pool at the level's current car every `ThrowTimer`
// seconds. Idle in scenes without a held car.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Prefab;
}

class BombThrower : public engine::Component {
 public:
  std::shared_ptr<const engine::Prefab> BombPrefab;  // its root carries the bomb's rigid body
  float time = 0.f;
  float ThrowTimer = 4.f;

  void Update() override;
  std::string_view TypeName() const override { return "BombThrower"; }

 private:
  bool warned_ = false;
};
