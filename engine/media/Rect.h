/*
 * Stores a rectangle as corner plus size and derives its edges, centre and hit tests from those
 * four numbers, so moving x or y shifts the whole rectangle without resizing it.
 */
#pragma once
// Axis-aligned rectangle: position of the lower-left corner and size (screen pixels or canvas units).
#include "engine/core/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    // Turns edges into a size: 10, 20, 110, 70 gives width 100 and height 50. Swapped edges are
    // not reordered and give a negative size.
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // Edges included, like the engine's hit tests.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons, unlike Contains: rectangles 0..10 and 10..20 share an edge but don't
    // overlap.
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  // Compares with a tolerance, so equal rectangles may differ slightly in their stored floats.
  friend bool operator==(const Rect& a, const Rect& b) {
    return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) && Mathf::Approximately(a.width, b.width) &&
           Mathf::Approximately(a.height, b.height);
  }
};

}  // namespace engine
