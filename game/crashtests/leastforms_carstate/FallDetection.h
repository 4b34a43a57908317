#pragma once
// Ends a level when the dummy lands. Least form: only its switch.
#include "engine/core/Component.h"

class FallDetection : public engine::Component {
 public:
  std::string_view TypeName() const override { return "FallDetection"; }
};
