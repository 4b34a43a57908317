/*
 * Gathers stateless float helpers in one struct. The angle functions build on Repeat, which wraps
 * a difference into one turn before the shorter way round is chosen. Conversions to int go through
 * ToIntSaturated, and interpolation clamps its fraction unless the name says otherwise.
 */
#pragma once
// Scalar helpers in floats, with the rounding, angle and damping rules the game code was written against.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive float, as in the engine the game came from (not machine epsilon).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? -v : v; }

    // When either argument is NaN the comparison fails and b is returned, so the order of
    // arguments matters then.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // The first flag lets the first value replace the initial 0, so a list of positive numbers
    // does not give 0. An empty list does give 0.
    static constexpr float Min(std::initializer_list<float> values) {
        float r = 0.0f;
        bool first = true;
        for (float v : values) { r = first || v < r ? v : r; first = false; }
        return r;
    }
    static constexpr float Max(std::initializer_list<float> values) {
        float r = 0.0f;
        bool first = true;
        for (float v : values) { r = first || v > r ? v : r; first = false; }
        return r;
    }

    // Sign(0) is 1.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // NaN fails both comparisons and comes back unchanged.
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Also works for a descending range: from 10 to 0, the value 2.5 gives 0.75. An empty range
    // gives 0 instead of dividing by zero.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // Half-way cases go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static float Round(float f) {
        // floor makes diff non-negative for negative input too: -2.5 has lower -3 and diff 0.5,
        // and since -3 is odd the result is -2.
        float lower = std::floor(f);
        float diff = f - lower;
        if (diff < 0.5f) return lower;
        if (diff > 0.5f) return lower + 1.0f;
        return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    static int RoundToInt(float f) { return ToIntSaturated(Round(f)); }
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

    // floor rather than truncation wraps negatives upwards: -30 with length 360 gives 330. The
    // clamp catches rounding that would land just outside the range, so the result can equal
    // length.
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Wraps over a full there-and-back trip, then folds it: 7 with length 5 stays 7 within 10 and
    // gives 5 - 2 = 3.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes
        // -20.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // The result stays on the scale of a and is not wrapped: half-way from 350 to 10 is 360.
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return a + delta * Clamp01(t);
    }

    // Returning target itself within the last step avoids overshoot and rounding drift. A negative
    // maxDelta moves away from the target.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        // Aims at current + delta so the step takes the short way: from 350 to 10 by 5 gives 355,
        // not 345.
        return MoveTowards(current, current + delta, maxDelta);
    }

    // Here t is a fraction, not a value between from and to: 0.25 between 0 and 100 gives 15.625.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    static bool Approximately(float a, float b) {
        // The tolerance scales with the larger magnitude. The tiny Epsilon term is what makes 0
        // equal 0, since the relative part is then zero and the comparison is strict.
        return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    // Critically damped spring towards target. There is no global clock here: the caller passes the frame's
    // delta time (and Infinity as maxSpeed for no limit).
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    // Improved gradient noise sampled on the z = 0 plane, mapped to about [0, 1]. Same input, same output.
    static float PerlinNoise(float x, float y);

private:
    // Out-of-range and NaN inputs must not be undefined behaviour; they saturate (NaN gives 0).
    static int ToIntSaturated(float f) {
        if (std::isnan(f)) return 0;
        // The largest int has no exact float, so the test is against 2^31 with >=. The lower limit
        // -2^31 is exact and fits, so only values below it saturate.
        if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (f < -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }
};

}  // namespace engine
