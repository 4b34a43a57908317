/*
 * Compares curve evaluation with hand-worked samples for factory curves, plain and weighted
 * tangents and steps, then checks edits to the key list. Times outside the keys read the nearest
 * end value, and an empty curve reads 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Mathf.h"

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WeightedMode;

namespace {

struct Sample {
    float time, value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples, float tol = 1e-5f) {
    for (const auto& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, tol) << "at " << s.time;
}

TEST(AnimationCurve, FactoriesAtKeysBetweenAndOutside) {
    ExpectSamples(AnimationCurve::Linear(1, 10, 3, 20), {{1, 10}, {2, 15}, {2.5f, 17.5f}, {3, 20}, {0, 10}, {9, 20}});
    // Flat tangents: the smooth-step shape 3s^2 - 2s^3.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1), {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
    ExpectSamples(AnimationCurve::Constant(0, 5, 2), {{-1, 2}, {2.5f, 2}, {7, 2}});
    // Equal start and end times leave no segment to interpolate, so the first value holds
    // everywhere.
    ExpectSamples(AnimationCurve::Linear(1, 4, 1, 8), {{0, 4}, {1, 4}, {2, 4}});
    ExpectSamples(AnimationCurve(), {{0, 0}, {3, 0}});
}

TEST(AnimationCurve, UnweightedTangentsAreHermite) {
    // m0 = 2 * 2, m1 = -1 * 2 over a segment of length 2; at the middle:
    // 0.5 * 0 + 0.125 * 4 + 0.5 * 1 - 0.125 * (-2) = 1.25.
    AnimationCurve curve({Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0), Keyframe(3, 0)});
    ExpectSamples(curve, {{0, 0}, {1, 1.25f}, {2, 1}, {2.5f, 0.5f}, {3, 0}});
}

TEST(AnimationCurve, WeightedTangentsAreBezierSolvedForTime) {
    // Expected points taken at Bezier parameter u by hand: x(u) is the time, y(u) the value.
    AnimationCurve full({Keyframe(0, 0, 0, 0, 0, 1), Keyframe(1, 1, 0, 0, 1, 0)});
    // Full weights put the time handles at 1 and 0, so x(u) = 3u(1-u)^2 + u^3. At u = 0.25 that is
    // 0.4375, where y = 3u^2 - 2u^3 = 0.15625.
    ExpectSamples(full, {{0, 0}, {0.4375f, 0.15625f}, {0.5f, 0.5f}, {0.5625f, 0.84375f}, {1, 1}});

    // Handles reaching 0.8 and 0.7 of the segment, with overshooting tangents.
    AnimationCurve shaped({Keyframe(0, 0, -0.8f, -0.8f, 0, 0.8f), Keyframe(1, 1, -1.4f, -1.4f, 0.7f, -0.1f)});
    // Control points are (0.8, -0.64) and (0.3, 1.98). At u = 0.5, x = 0.3 + 0.1125 + 0.125 =
    // 0.5375 and y = -0.24 + 0.7425 + 0.125 = 0.6275.
    ExpectSamples(shaped, {{0.3953125f, 0.0240625f}, {0.5375f, 0.6275f}});
}

TEST(AnimationCurve, ThirdWeightsMatchTheUnweightedCurve) {
    Keyframe a(0, 1, 0, 3), b(2, -1, 0.5f, 0);
    AnimationCurve plain({a, b});
    Keyframe wa = a, wb = b;
    // Only the modes change; the match relies on a new key's weights being one third.
    wa.weightedMode = WeightedMode::Out;
    wb.weightedMode = WeightedMode::In;
    AnimationCurve weighted({wa, wb});
    for (float t = 0; t <= 2.0f; t += 0.125f) EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-5f) << t;
}

TEST(AnimationCurve, WeightOnTheUnusedSideChangesNothing) {
    Keyframe a(0, 0, 1, 1), b(1, 1, 1, 1);
    a.inWeight = 0.9f;
    a.weightedMode = WeightedMode::In;  // left of the first key: never evaluated
    AnimationCurve curve({a, b});
    ExpectSamples(curve, {{0.25f, 0.25f}, {0.5f, 0.5f}});
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    AnimationCurve curve({Keyframe(0, 3, 0, engine::Mathf::Infinity), Keyframe(1, 7)});
    // The step lasts up to, but not including, the next key's time.
    ExpectSamples(curve, {{0, 3}, {0.99f, 3}, {1, 7}});
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    // A second key at an existing time is refused with -1, and the old value stays.
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[2].value, 20);
    EXPECT_NEAR(curve.Evaluate(1), 10, 1e-6f);
    curve.keys({Keyframe(5, 1), Keyframe(3, 2)});
    EXPECT_EQ(curve.keys().front().time, 3);
    curve.RemoveKey(0);
    // An index out of range is ignored, leaving only the key at time 5.
    curve.RemoveKey(7);
    ExpectSamples(curve, {{0, 1}, {9, 1}});
}

}  // namespace
