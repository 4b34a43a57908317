/*
 * Holds a colour either as four floats for arithmetic or as four bytes for storage, with
 * conversions both ways. Color arithmetic does not clamp, so sums and products may leave 0..1; the
 * range is enforced when a Color32 is built from a Color.
 */
#pragma once
// RGBA colour with float channels in 0..1 (and a 0..255 byte form for stored data).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/math/Mathf.h"

namespace engine {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.f) : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // A warm yellow, not the pure 1, 1, 0.
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // t is clamped, so the result never extrapolates beyond x or y.
  static Color Lerp(const Color& x, const Color& y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Alpha is scaled too, so halving an opaque colour also makes its alpha 0.5.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Tolerates relative rounding error per channel, unlike the exact comparison of Color32.
  friend bool operator==(const Color& x, const Color& y) {
    return Mathf::Approximately(x.r, y.r) && Mathf::Approximately(x.g, y.g) && Mathf::Approximately(x.b, y.b) &&
           Mathf::Approximately(x.a, y.a);
  }
};

// 8-bit colour, as stored data and textures use.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
  explicit Color32(const Color& c)
      : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  friend constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }

 private:
  // Clamping first keeps the cast within a byte. Rounding to nearest turns 0.5 into 127.5 and then
  // 128, and lets a byte survive the trip through ToColor and back.
  static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }
};

}  // namespace engine
