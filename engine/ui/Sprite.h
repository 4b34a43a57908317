#pragma once
// A named picture (a region of a texture). Only the name and size matter headless; the viewer draws it.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class Sprite : public Object {
 public:
  explicit Sprite(std::string name, Vector2 size = {100, 100}, std::string texture = {})
      : Object(std::move(name)), size_(size), texture_(std::move(texture)) {}
  static std::shared_ptr<Sprite> Create(std::string name, Vector2 size = {100, 100}) {
    return std::make_shared<Sprite>(std::move(name), size);
  }
  Vector2 size() const { return size_; }
  // Name of the texture the sprite cuts from (its own name unless set).
  const std::string& texture() const { return texture_.empty() ? name() : texture_; }

 private:
  Vector2 size_;
  std::string texture_;
};

}  // namespace engine
