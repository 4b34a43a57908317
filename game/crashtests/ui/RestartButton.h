#pragma once
// Loads the current level again.
#include "engine/core/Component.h"

class RestartButton : public engine::Component {
 public:
  void RestartScene();
  std::string_view TypeName() const override { return "RestartButton"; }
};
