#pragma once
// A rectangle on screen in window pixels from the top-left, possibly turned (a world-space canvas):
// its corners lower-left, upper-left, upper-right, lower-right as the player sees them.
#include <algorithm>

#include "engine/core/math/Vector2.h"

namespace engine::render {

struct ScreenQuad {
  Vector2 c[4];
  // A point at fractions of the rectangle: u to the right, v up.
  Vector2 At(float u, float v) const { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; }
  float width() const { return (c[3] - c[0]).magnitude(); }
  float height() const { return (c[1] - c[0]).magnitude(); }
  // The part between fractions u0..u1 and v0..v1.
  ScreenQuad Sub(float u0, float v0, float u1, float v1) const {
    return {{At(u0, v0), At(u0, v1), At(u1, v1), At(u1, v0)}};
  }
  // The centred square of side min(width, height) times `scale`.
  ScreenQuad Square(float scale = 1.f) const {
    float w = width(), h = height();
    if (w <= 0 || h <= 0) return *this;
    float side = std::min(w, h) * scale;
    float du = side / w / 2, dv = side / h / 2;
    return Sub(0.5f - du, 0.5f - dv, 0.5f + du, 0.5f + dv);
  }
};

}  // namespace engine::render
