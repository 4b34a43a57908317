#pragma once
// Puts a pair of lights on every light anchor of the garage when it starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/vehicle/dummy/FallDetection.h"

class GarageLightSpawner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lightPrefab;
  std::vector<engine::Ref<engine::Transform>> lights;
  engine::Ref<engine::GameObject> go;
  void Start() override;
  std::string_view TypeName() const override { return "GarageLightSpawner"; }
};
