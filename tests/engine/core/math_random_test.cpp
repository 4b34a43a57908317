/*
 * Checks the random number generator both as separate Rng instances and through the static Random
 * functions, which share one stream. Draw takes its generator by value and collects raw outputs,
 * so equal seeds can be compared as whole sequences. The other tests replay a saved state, check
 * limits over many draws and compare averages with those of a uniform distribution.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/math/Random.h"

using engine::Quaternion;
using engine::Random;
using engine::Rng;
using engine::Vector3;

namespace {

std::vector<std::uint32_t> Draw(Rng rng, int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(rng.NextUInt());
    return out;
}

TEST(Random, SameSeedSameSequence) {
    for (std::uint32_t seed : {0u, 1u, 42u, 0xFFFFFFFFu}) EXPECT_EQ(Draw(Rng(seed), 64), Draw(Rng(seed), 64));
    EXPECT_NE(Draw(Rng(1), 8), Draw(Rng(2), 8));
    // Seed 0 must not leave the generator stuck.
    std::vector<std::uint32_t> zero = Draw(Rng(0), 16);
    EXPECT_NE(zero.front(), zero.back());
}

TEST(Random, StateReplaysAndFacadeMatchesAnInstance) {
    Random::InitState(1234);
    Rng::State saved = Random::state();
    float a = Random::value(), b = Random::Range(-5.0f, 5.0f);
    int c = Random::Range(0, 100);
    // Restoring the state rewinds the shared stream, so the three draws below must come in the
    // same order and with the same arguments as above.
    Random::setState(saved);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(-5.0f, 5.0f), b);
    EXPECT_EQ(Random::Range(0, 100), c);

    Random::InitState(77);
    Rng own(77);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::value(), own.value());
}

TEST(Random, RangesStayInBounds) {
    Rng rng(99);
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 5000; ++i) {
        float v = rng.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float f = rng.Range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
        int n = rng.Range(-3, 4);  // max excluded
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        // Seven values, -3 to 3, are possible. Both ends must turn up in 5000 draws, because
        // bounds checks alone would pass a range that is too narrow.
        sawMin |= n == -3;
        sawLast |= n == 3;
        // The span here is 4294967295, which does not fit in an int, so a signed width would
        // overflow.
        int wide = rng.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawLast);
    EXPECT_EQ(rng.Range(5, 5), 5);
    // An empty or reversed integer range yields its first argument.
    EXPECT_EQ(rng.Range(5, 3), 5);
    EXPECT_EQ(rng.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SpheresCirclesAndRotations) {
    Rng rng(7);
    Vector3 sum;
    int inner = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        Vector3 on = rng.onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        sum += on;
        Vector3 in = rng.insideUnitSphere();
        ASSERT_LE(in.magnitude(), 1.0f + 1e-6f);
        inner += in.magnitude() < 0.5f ? 1 : 0;
        ASSERT_LE(rng.insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        Quaternion q = rng.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Uniform on the surface: no preferred direction. Uniform in the volume: 1/8 inside half the radius.
    EXPECT_LT((sum / static_cast<float>(n)).magnitude(), 0.05f);
    // With 4000 samples the expected spread of this share is about 0.005, so 0.03 leaves wide
    // room.
    EXPECT_NEAR(inner / static_cast<float>(n), 0.125f, 0.03f);
}

}  // namespace
