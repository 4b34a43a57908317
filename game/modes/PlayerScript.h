#pragma once
// Marks the human player's car in single player.
#include "engine/core/Component.h"

class PlayerScript : public engine::Component {
 public:
  std::string_view TypeName() const override { return "PlayerScript"; }
};
