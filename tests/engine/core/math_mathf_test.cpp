/*
 * Checks scalar math helpers against tables of worked values, and smoothing and noise against
 * properties that must hold over many samples. Angles are in degrees, and angle helpers may return
 * results past 360 instead of wrapping. The damping functions update the velocity passed to them,
 * so callers must carry it from one step to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/math/Mathf.h"

using engine::Mathf;

namespace {

struct Binary {
    float a, b, expected;
};

TEST(Mathf, DeltaAngleIsShortestSignedTurn) {
    // Results lie above -180 and up to 180, so a half turn is positive either way. From 720 to 30
    // the difference is -690; two full turns added give 30.
    const Binary cases[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20},
                            {0, 180, 180}, {0, -180, 180}, {720, 30, 30}, {-30, 30, 60}};
    for (const auto& c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
}

TEST(Mathf, RepeatAndPingPongTables) {
    // Negative input wraps upwards: -1 becomes 2, where std::fmod would give -1.
    const Binary repeat[] = {{0, 3, 0}, {2.5f, 3, 2.5f}, {3, 3, 0}, {7, 3, 1}, {-1, 3, 2}, {-3, 3, 0}, {370, 360, 10}};
    for (const auto& c : repeat) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " % " << c.b;
    // The pattern repeats every twice the length: 3 folds back to 4 - 3 = 1.
    const Binary pingPong[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}};
    for (const auto& c : pingPong) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a;
}

TEST(Mathf, RoundingGoesHalfToEven) {
    struct Case {
        float in;
        int round, floor, ceil;
    };
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while std::round would turn 2.5
    // into 3.
    const Case cases[] = {{0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3},  {3.5f, 4, 3, 4},
                          {-0.5f, 0, -1, 0},   {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4f, 2, 2, 3},
                          {2.6f, 3, 2, 3},     {-2.6f, -3, -3, -2}, {0.0f, 0, 0, 0},  {1e9f, 1000000000, 1000000000, 1000000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.round)) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    }
}

TEST(Mathf, ToIntOfUnrepresentableValuesSaturates) {
    // Converting an out-of-range float to int is undefined in C++, so limits and NaN need handling
    // before the cast.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, InterpolationHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 1.5f), 20);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    // Equal bounds would divide by zero; the expected answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 30), 0);
    // The short way from 350 to 10 is +20, so halfway is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 20, 15), 365);
    // The remaining 10 degrees fit in the step of 15, so the target is returned as given, 0 rather
    // than 360.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 0, 15), 0);
}

TEST(Mathf, SignClampAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_EQ(Mathf::Max({3.0f, 7.0f, -1.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({3.0f, 7.0f, -1.0f}), -1.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f, velocity = 0.0f, previous = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        // Together with the upper limit this demands steady progress: no overshoot and no step
        // back.
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // Roughly 0.3 s to cover most of the way: after 0.3 s it is well past half.
    float v = 0.0f, vel = 0.0f;
    // 18 frames of 1/60 s make 0.3 s, the smoothing time.
    for (int frame = 0; frame < 18; ++frame) v = Mathf::SmoothDamp(v, 10.0f, vel, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_GT(v, 5.0f);
    EXPECT_LT(v, 9.5f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
    float value = 0.0f, velocity = 0.0f;
    const float dt = 0.02f;
    for (int step = 0; step < 50; ++step) {
        float before = value;
        value = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.5f, 5.0f, dt);
        // The speed limit allows 5 * 0.02 = 0.1 per step; the extra 1% absorbs float rounding.
        ASSERT_LE(value - before, 5.0f * dt * 1.01f);
    }
    // With no time passed the value must stay put, and velocity must not become infinite or NaN
    // through a division by the zero step.
    float still = Mathf::SmoothDamp(3.0f, 10.0f, velocity, 0.5f, Mathf::Infinity, 0.0f);
    EXPECT_FLOAT_EQ(still, 3.0f);
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST(Mathf, SmoothDampAngleTurnsTheShortWay) {
    float angle = 350.0f, velocity = 0.0f;
    for (int frame = 0; frame < 200; ++frame)
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    // The short way is +20 degrees, so the angle settles at 370 instead of falling to 10.
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(Mathf, PerlinNoiseIsBoundedDeterministicAndSmooth) {
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j) {
            // x runs from -13 to about 14.3, so cells on both sides of zero are sampled.
            float x = i * 0.137f - 13.0f, y = j * 0.113f + 250.0f;
            float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            // Bounds the slope: a step of 0.001 may change the result by at most 0.01.
            ASSERT_NEAR(n, Mathf::PerlinNoise(x + 0.001f, y), 0.01f);
            lo = std::fmin(lo, n);
            hi = std::fmax(hi, n);
        }
    EXPECT_LT(lo, 0.25f);  // it actually varies
    EXPECT_GT(hi, 0.75f);
    // Gradient noise is zero on the lattice: 0.5 after mapping.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
    // Both points sit at the same place within their cells, so equal values would suggest a
    // pattern repeating in every cell.
    EXPECT_NE(Mathf::PerlinNoise(0.5f, 0.5f), Mathf::PerlinNoise(1.5f, 0.5f));
    // Infinity has no usable fractional part, so the middle value is expected instead of NaN.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(std::numeric_limits<float>::infinity(), 0.0f), 0.5f);
}

}  // namespace
