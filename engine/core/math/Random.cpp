/*
 * Generates the random sequence and shapes it into ranges, points and rotations. Floats go through
 * value() and integers through NextUInt(), so each draw advances the same four-word state. Adding,
 * removing or reordering draws changes what a given seed produces afterwards.
 */
#include "engine/core/math/Random.h"

namespace engine {

void Rng::InitState(std::uint32_t seed) {
    // Spread one 32-bit seed over the four words (multiplier of the classic Mersenne Twister seeding); the
    // state is never all zero, which xorshift could not leave.
    state_.s0 = seed;
    state_.s1 = state_.s0 * 1812433253u + 1u;
    state_.s2 = state_.s1 * 1812433253u + 1u;
    state_.s3 = state_.s2 * 1812433253u + 1u;
}

std::uint32_t Rng::NextUInt() {
    // t must be taken before s0 is overwritten; the words then shift down and the new s3 is the
    // output.
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

// Keeps 23 bits and divides by their maximum, so 1.0 is reachable.
float Rng::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Rng::Range(float min, float max) { return min + (max - min) * value(); }

int Rng::Range(int min, int max) {
    // Returns without drawing, so the state does not advance.
    if (max <= min) return min;
    // 64-bit arithmetic keeps a span such as INT_MIN to INT_MAX from overflowing.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(NextUInt() % span));
}

Vector3 Rng::onUnitSphere() {
    // Equal steps in z cover equal areas of a sphere, so uniform z and angle give uniform points.
    float z = Range(-1.0f, 1.0f);
    float a = value() * 2.0f * Mathf::PI;
    float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// Volume grows with the cube of the radius, hence the cube root.
Vector3 Rng::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Rng::insideUnitCircle() {
    float a = value() * 2.0f * Mathf::PI;
    // Area grows with the square of the radius: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    float r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

Quaternion Rng::rotation() {
    // Uniform unit quaternion from three uniform numbers.
    float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Rng& Random::generator() {
    static Rng rng(0x5EED);
    return rng;
}

}  // namespace engine
