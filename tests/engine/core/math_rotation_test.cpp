/*
 * Checks quaternions and 4x4 matrices against directions worked out by hand and against each
 * other. Most tests walk a table of cases and compare rotated vectors through ExpectNear, while
 * EXPECT_EQ on engine types uses their own tolerant equality. Rotations are mostly judged by what
 * they do to a vector, since different angles can describe the same turn. The matrix tests then
 * build on the quaternion ones, so a fault in Euler shows up in both groups.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/math/Matrix4x4.h"

namespace engine {
// The test framework finds PrintTo by the argument's namespace, so these overloads have to sit in
// engine for failure messages to show components.
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Quaternion q, std::ostream* os) { *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")"; }
}  // namespace engine

using engine::Mathf;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

// Looser than Vector3's own equality: float trigonometry in degrees.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(Quaternion, EulerRotatesZThenXThenY) {
    struct Case {
        Vector3 euler, in, out;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
        {{90, 90, 0}, Vector3::forward, Vector3::down},      // x first, then y: down stays down
        {{90, 0, 90}, Vector3::right, Vector3::forward},     // z: right -> up, then x: up -> forward
        {{0, 90, 90}, Vector3::right, Vector3::up},          // z: right -> up, y keeps up
        {{30, 0, 0}, Vector3::forward, {0, -0.5f, 0.8660254f}},
    };
    for (const auto& c : cases) {
        // The trace adds the case's angles to a failure, which would otherwise point only at the
        // shared line in the loop.
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        // A positive pitch tips forward downwards: for 30 degrees, y is -sin(30) = -0.5 and z is
        // cos(30) = 0.866.
        ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
    }
}

TEST(Quaternion, EulerAnglesComeBackIn0To360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{-10, 370, 0}, {350, 10, 0}}, {{0, 0, 0}, {0, 0, 0}},        {{30, 45, 60}, {30, 45, 60}},
        {{-45, -90, -30}, {315, 270, 330}}, {{89, 10, 20}, {89, 10, 20}}, {{0, 720.5f, 0}, {0, 0.5f, 0}},
        {{180, 0, 0}, {0, 180, 180}},  // pitch over the top reads as yaw and roll of 180
        {{90, 30, 0}, {90, 30, 0}},      // straight down
        {{-90, 30, 0}, {270, 30, 0}},    // straight up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        // Angles are compared one by one, so each input has a single expected reading: -10 comes
        // back as 350 and 370 as 10. The tolerance is wider because rounding weighs more on angles
        // when the pitch is near 90.
        ExpectNear(e, c.out, 2e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The upper limit is strict. A tiny negative angle plus 360 can round to exactly 360
            // in float, and that must read as 0 instead.
            EXPECT_LT(e[i], 360.0f);
        }
    }
}

TEST(Quaternion, EulerAnglesRebuildTheSameRotation) {
    // The steps include pitches of -90 and 90, where yaw and roll turn about the same line and
    // only their combination is determined.
    for (float x = -180; x <= 180; x += 45)
        for (float y = -180; y <= 180; y += 60)
            for (float z = -180; z <= 180; z += 75) {
                Quaternion q = Quaternion::Euler(x, y, z);
                // The rebuilt rotation is compared, not the angles, because a triple such as (180,
                // 0, 0) legitimately comes back as (0, 180, 180).
                EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q) << x << "," << y << "," << z;
            }
}

TEST(Quaternion, AngleAxisAndBack) {
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::up), Quaternion::Euler(0, 90, 0));
    // The axis need not have unit length; its length of 5 must not change the angle.
    EXPECT_EQ(Quaternion::AngleAxis(45, {0, 0, 5}), Quaternion::Euler(0, 0, 45));
    // A zero axis gives no direction to turn about, so the result is no rotation.
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity);
    float angle = 0;
    Vector3 axis;
    // Above 180 degrees the angle must come back as 250 about the same axis, not as the equal turn
    // of 110 about the opposite one.
    Quaternion::AngleAxis(250, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 250, 1e-3f);
    ExpectNear(axis, Vector3(1, 1, 0).normalized());
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0);
    // No rotation has no axis of its own; callers still get a unit vector, right, instead of zero.
    EXPECT_EQ(axis, Vector3::right);
}

TEST(Quaternion, LookRotationFacesForwardWithUpKeptUp) {
    struct Case {
        Vector3 forward, up;
    };
    const Case cases[] = {{Vector3::right, Vector3::up}, {{1, 1, 1}, Vector3::up}, {Vector3::down, Vector3::forward},
                          {{0, 0, -3}, Vector3::up}, {Vector3::up, Vector3::up}, {{-2, 0.5f, 1}, {0, 1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::forward, c.forward.normalized());
        Vector3 up = q * Vector3::up;
        // The hint is rarely perpendicular to forward, so the resulting up is checked for being
        // square to the view direction, not for matching the hint.
        EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0.0f, 1e-4f);
        // When the hint is parallel to forward, as in the up and up case, it says nothing about
        // roll, so only the checks above apply.
        if (Vector3::Cross(c.up, c.forward).sqrMagnitude() > 1e-6f) {
            EXPECT_GE(Vector3::Dot(up, c.up), 0.0f);  // up as close to the hint as it can be
            // A right axis square to the hint means there is no roll around the view direction.
            EXPECT_NEAR(Vector3::Dot(q * Vector3::right, c.up), 0.0f, 1e-4f);
        }
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    // A zero direction cannot be faced and falls back to no rotation.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, FromToRotationMapsOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {{Vector3::forward, Vector3::right}, {{1, 2, 3}, {-3, 0, 1}}, {Vector3::up, Vector3::up},
                          {Vector3::up, Vector3::down},        {Vector3::right, Vector3::left}, {{0, 0, 2}, {0, 0, -1}}};
    for (const auto& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // For opposite directions the cross product is zero and any perpendicular axis will do, so
        // the test checks only where the direction lands, not which axis was used.
        ExpectNear(q * c.from.normalized(), c.to.normalized());
    }
}

TEST(Quaternion, ProductInverseAndComposition) {
    Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 75, 5);
    Vector3 v{1, -2, 0.5f};
    // The right-hand factor acts first: a * b turns by b and then by a.
    ExpectNear((a * b) * v, a * (b * v));
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::identity);
    ExpectNear(Quaternion::Inverse(a) * (a * v), v);
    // Rotating local axes: yaw then a local pitch.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    // A quaternion and its negation are the same rotation, so the two must compare equal.
    EXPECT_EQ(Quaternion(1, 2, 3, 4).normalized(), Quaternion::Normalize(Quaternion(-1, -2, -3, -4)));
    // Zero length cannot be scaled to one, so it becomes identity instead of dividing by zero.
    EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity);
}

TEST(Quaternion, AngleSlerpAndRotateTowards) {
    Quaternion from = Quaternion::identity, to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, to), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(to, to), 0, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
    // Slerp limits the factor to 1, while the unclamped form below carries on past the target:
    // twice 90 degrees is 180.
    EXPECT_EQ(Quaternion::Slerp(from, to, 2.0f), to);
    EXPECT_EQ(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 180, 0));
    // Halfway between two rotations the linear and spherical blends agree by symmetry; at other
    // factors they would differ slightly.
    EXPECT_EQ(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
    // Slerp takes the short way even when the target is given with the opposite sign.
    Quaternion flipped{-to.x, -to.y, -to.z, -to.w};
    EXPECT_EQ(Quaternion::Slerp(from, flipped, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0));
    // The step of 100 is longer than the 90 degrees left, so it stops on the target without
    // overshooting.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 100), to);
}

TEST(Matrix4x4, IsColumnMajorWithRowColumnAccess) {
    Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
    // Member names read row then column, so m03 is row 0 of the translation column, although
    // storage runs down the columns.
    EXPECT_EQ(m.m03, 1);
    EXPECT_EQ(m(1, 3), 2);
    EXPECT_EQ(m[14], 3);  // storage index column * 4 + row
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 1));
    // Transposing moves the translation from the last column to the bottom row.
    EXPECT_EQ(m.transpose().m30, 1);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_THROW(m(4, 0), std::out_of_range);
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
    Vector3 pos{5, -1, 2}, scale{2, 3, 0.5f};
    Quaternion rot = Quaternion::Euler(20, -35, 70);
    Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    Vector3 p{1, 2, 3};
    ExpectNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p));
    // The bottom row of a TRS matrix is 0, 0, 0, 1, so the divide by w changes nothing and both
    // point functions agree.
    ExpectNear(m.MultiplyPoint(p), pos + rot * Vector3::Scale(scale, p));
    // A vector is a direction with length, so scale and rotation apply but the translation must
    // not.
    ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(scale, p));
    Matrix4x4 composed = Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale);
    EXPECT_EQ(composed, m);
    // Rotation and translation leave volume unchanged, so the determinant is the product of the
    // scales, here 3.
    EXPECT_NEAR(m.determinant(), 2 * 3 * 0.5f, 1e-4f);
    EXPECT_EQ(m.GetPosition(), pos);
}

TEST(Matrix4x4, InverseRoundTrips) {
    struct Case {
        Vector3 pos, euler, scale;
    };
    const Case cases[] = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                          {{5, -1, 2}, {20, -35, 70}, {2, 3, 0.5f}},
                          {{-100, 40, 7}, {180, 90, -45}, {-1, 1, 4}}};
    for (const auto& c : cases) {
        // The last case has a scale of -1 on x, which mirrors the object and makes the determinant
        // negative; the inverse must cope with that too.
        Matrix4x4 m = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
        Matrix4x4 inv = m.inverse();
        EXPECT_EQ(m * inv, Matrix4x4::identity);
        EXPECT_EQ(inv * m, Matrix4x4::identity);
        Vector3 p{3, -4, 9};
        ExpectNear(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f);
    }
    // A scale of 0 on y flattens space and cannot be undone. The inverse is then the zero matrix,
    // which callers can test for.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).determinant(), 0.0f);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToClipDepth) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    // The projection looks down negative z, so visible points have negative z, and depth runs from
    // -1 at the near plane to 1 at the far plane after the divide by w.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -1000}).z, 1.0f, 1e-4f);
    // The top of the 60 degree frustum at distance 10 is at y = 10 * tan(30).
    EXPECT_NEAR(p.MultiplyPoint({0, 10 * std::tan(30 * Mathf::Deg2Rad), -10}).y, 1.0f, 1e-4f);
}

TEST(Matrix4x4, LookAtPlacesAndAimsAnObject) {
    Vector3 from{1, 2, 3}, to{4, 2, 7};
    Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
    EXPECT_EQ(m.GetPosition(), from);
    ExpectNear(m.MultiplyVector(Vector3::forward), (to - from).normalized());
    // The offset from one point to the other is (3, 0, 4), of length 5, so a point 5 ahead in
    // local space lands on the target.
    ExpectNear(m.MultiplyPoint3x4({0, 0, 5}), to);
}

}  // namespace
