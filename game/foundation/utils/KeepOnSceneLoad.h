#pragma once
// Marks its object to survive scene loads when created, then removes itself.
#include "engine/core/GameObject.h"

class KeepOnSceneLoad : public engine::Component {
 public:
  void Awake() override;
};
