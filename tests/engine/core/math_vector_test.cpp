/*
 * Checks the two, three and four component vectors: tolerant equality, left-handed axes, angles in
 * degrees, projections, length helpers, conversions and damping. Most expectations compare whole
 * vectors with the type's own ==, so the first test, which pins down that tolerance, underlies the
 * rest. Scalars are compared with explicit tolerances instead.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "engine/core/math/Vector4.h"

namespace engine {
// math_rotation_test.cpp defines the same inline function in the same namespace, so the two bodies
// must stay identical if both are linked into one program.
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

TEST(Vector, EqualityIsWithinOneHundredThousandth) {
    struct Case {
        Vector3 a, b;
        bool equal;
    };
    const Case cases[] = {{{1, 2, 3}, {1, 2, 3}, true},
                          {{1, 2, 3}, {1.000009f, 2, 3}, true},
                          {{1, 2, 3}, {1.00002f, 2, 3}, false},
                          {{0, 0, 0}, {0, 0, -1e-6f}, true},
                          {{100, 0, 0}, {100.1f, 0, 0}, false}};
    // The pairs lie on both sides of the limit: a difference of 0.000009 is equal, one of 0.00002
    // is not.
    for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.a.x << " vs " << c.b.x;
}

TEST(Vector, DirectionsAreLeftHanded) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::left, -Vector3::right);
    EXPECT_EQ(Vector3::back, -Vector3::forward);
}

TEST(Vector, AnglesInDegrees) {
    struct Case {
        Vector3 from, to, axis;
        float angle, signedAngle;
    };
    const Case cases[] = {
        {Vector3::forward, Vector3::right, Vector3::up, 90, 90},
        {Vector3::forward, Vector3::left, Vector3::up, 90, -90},
        {Vector3::forward, Vector3::back, Vector3::up, 180, 180},
        {{1, 0, 0}, {1, 1, 0}, Vector3::forward, 45, 45},
        {{1, 0, 0}, {1, 1, 0}, Vector3::back, 45, -45},
        {{2, 0, 0}, {5, 0, 0}, Vector3::up, 0, 0},
        {Vector3::zero, Vector3::up, Vector3::up, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        // The sign depends on the axis: the same 45 degree turn reads 45 about forward and -45
        // about back. Opposite vectors read as +180, and a zero vector gives 0 instead of NaN.
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
    }
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-3f);
}

TEST(Vector, ProjectionsAndReflection) {
    Vector3 v{3, 4, 5};
    EXPECT_EQ(Vector3::Project(v, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up), Vector3(3, 0, 5));
    // Projecting onto a zero vector would divide by its squared length, so the result is zero.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up), Vector2(1, 1));
}

TEST(Vector, LengthHelpers) {
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5);
    EXPECT_EQ(Vector3(0, 0, 8).normalized(), Vector3::forward);
    // A vector this short has no dependable direction, so it normalizes to zero, not to a unit
    // vector.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    // The length is 50, so every component is scaled by 5 / 50; the shorter vector below must pass
    // through unchanged.
    EXPECT_EQ(Vector3::ClampMagnitude({30, 40, 0}, 5), Vector3(3, 4, 0));
    EXPECT_EQ(Vector3::ClampMagnitude({0.3f, 0.4f, 0}, 5), Vector3(0.3f, 0.4f, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), Vector3(4, 0, 0));
    // Only 3 units remain, so a step of 4 ends on the target.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 0, 0}, 4), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2), Vector3(10, 20, 30));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, -1), Vector3(-10, -20, -30));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5);
}

TEST(Vector, ConversionsAndIndexer) {
    // The vector types convert implicitly: growing fills the new component with 0, shrinking drops
    // the last one.
    Vector3 v3 = Vector2(1, 2);
    EXPECT_EQ(v3, Vector3(1, 2, 0));
    Vector2 v2 = Vector3(1, 2, 3);
    EXPECT_EQ(v2, Vector2(1, 2));
    Vector4 v4 = Vector3(1, 2, 3);
    EXPECT_EQ(v4, Vector4(1, 2, 3, 0));
    v3[2] = 7;
    EXPECT_EQ(v3.z, 7);
    EXPECT_THROW(v3[3], std::out_of_range);
    EXPECT_THROW(Vector4()[-1], std::out_of_range);
}

TEST(Vector, SmoothDampReachesTargetAndLimitsSpeed) {
    Vector3 pos{0, 0, 0}, vel;
    const Vector3 target{4, -3, 12};
    for (int frame = 0; frame < 300; ++frame) {
        Vector3 before = pos;
        pos = Vector3::SmoothDamp(pos, target, vel, 0.25f, 20.0f, 1.0f / 60.0f);
        // At most 20 units per second over 1/60 s is a third of a unit per frame, with 1 percent
        // allowed for rounding.
        ASSERT_LE(Vector3::Distance(before, pos), 20.0f / 60.0f * 1.01f);
        // The start is 13 from the target, the length of (4, -3, 12), and no frame may end farther
        // away than that.
        ASSERT_LE(Vector3::Distance(pos, target), 13.0f + 1e-4f);
    }
    EXPECT_EQ(pos, target);
    Vector2 p2{0, 0}, v2;
    // The velocity has to persist between calls, so v2 lives outside the loop; infinity removes
    // the speed limit.
    for (int frame = 0; frame < 300; ++frame) p2 = Vector2::SmoothDamp(p2, {1, 1}, v2, 0.1f, Mathf::Infinity, 0.02f);
    EXPECT_EQ(p2, Vector2(1, 1));
}

}  // namespace
