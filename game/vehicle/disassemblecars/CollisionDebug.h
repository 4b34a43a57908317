#pragma once
// Writes a name and a vector to the log (a developer's aid while tuning impacts).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/math/Math.h"

class CollisionDebug : public engine::Component {
 public:
  void PrintDebug(std::string_view name, engine::Vector3 vector);
  std::string_view TypeName() const override { return "CollisionDebug"; }
};
