#pragma once
// A texture kept as a resource (the scratch masks of the body material). Materials name their
// textures, so a mask is its name.
#include "engine/core/Object.h"

class Texture2D : public engine::Object {
 public:
  explicit Texture2D(std::string name) : engine::Object(std::move(name)) {}
};
