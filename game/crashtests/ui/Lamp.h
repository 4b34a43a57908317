#pragma once
// One start lamp: how far its light reaches.
#include "engine/core/Component.h"

class Lamp : public engine::Component {
 public:
  float range = 0.5f;
  std::string_view TypeName() const override { return "Lamp"; }
};
