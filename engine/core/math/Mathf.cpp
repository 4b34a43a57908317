/*
 * Implements the damping and noise functions of Mathf. SmoothDampAngle reduces an angle problem to
 * a plain SmoothDamp, whose only state between calls is the caller's velocity. PerlinNoise hashes
 * the four corners of a grid cell through a fixed table and blends their gradients.
 */
#include "engine/core/math/Mathf.h"

#include <array>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Cheap, stable approximation of exp(-x).
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;

    // Limits the distance the spring sees: maxSpeed 2 and smoothTime 0.5 allow a change of at most
    // 1. The target is then moved to match, so the real one is kept in originalTo for the
    // overshoot test.
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Moves the target to within half a turn of current: from 350 to 10 becomes 350 to 370. The
    // result is not wrapped back to 0..360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

namespace {

// A fixed shuffle of 0..255, made once from a constant seed so every build and platform agrees.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // The shifts and xors below would stay at zero for ever from a zero seed. Another seed would
    // change the noise everywhere.
    std::uint32_t s = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        auto j = static_cast<std::size_t>(s % static_cast<std::uint32_t>(i + 1));
        auto k = static_cast<std::size_t>(i);
        std::uint8_t t = p[k];
        p[k] = p[j];
        p[j] = t;
    }
    // Doubled so that a table value plus a cell index plus one, at most 511, needs no wrapping.
    std::array<std::uint8_t, 512> doubled{};
    for (std::size_t i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}

constexpr std::array<std::uint8_t, 512> kPerm = MakePermutation();

// Its slope is zero at 0 and 1, so neighbouring cells join smoothly.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
double LerpD(double a, double b, double t) { return a + t * (b - a); }

// The twelve cube-edge gradients of improved noise, with z = 0.
double Grad(int hash, double x, double y) {
    int h = hash & 15;
    double u = h < 8 ? x : y;
    double v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

int Cell(double floored) {
    // Reducing before the cast keeps large coordinates within int. fmod keeps the sign, so -1
    // becomes 255 and the pattern continues below zero.
    double m = std::fmod(floored, 256.0);
    if (m < 0.0) m += 256.0;
    return static_cast<int>(m) & 255;
}

}  // namespace

float Mathf::PerlinNoise(float xf, float yf) {
    if (!std::isfinite(xf) || !std::isfinite(yf)) return 0.5f;
    double x = xf;
    double y = yf;
    double fx = std::floor(x);
    double fy = std::floor(y);
    int xi = Cell(fx);
    int yi = Cell(fy);
    x -= fx;
    y -= fy;
    double u = Fade(x);
    double v = Fade(y);
    auto at = [](int i) { return static_cast<int>(kPerm[static_cast<std::size_t>(i)]); };
    int aa = at(at(xi) + yi);
    int ab = at(at(xi) + yi + 1);
    int ba = at(at(xi + 1) + yi);
    int bb = at(at(xi + 1) + yi + 1);
    double n = LerpD(LerpD(Grad(aa, x, y), Grad(ba, x - 1.0, y), u),
                     LerpD(Grad(ab, x, y - 1.0), Grad(bb, x - 1.0, y - 1.0), u), v);
    // Gradients vanish at grid points, so whole-number coordinates give exactly 0.5.
    return static_cast<float>((n + 1.0) * 0.5);
}

}  // namespace engine
