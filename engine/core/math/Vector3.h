/*
 * Supplies the 3D vector arithmetic and geometry that the quaternion code builds on. Cross() and
 * Dot() carry the geometry: signed angles, projections and reflections are composed from them.
 * Values convert implicitly to and from Vector2, so a Vector3 can enter 2D functions unnoticed.
 * Near-zero input gives a zero vector or zero angle in normalized(), Angle() and Project(), but
 * operator/ does not check its divisor.
 */
#pragma once
// A 3D value type for positions, directions, velocities and Euler angles. Left-handed: +x right, +y up,
// +z forward. Equality is approximate (distance below 1e-5).

#include <stdexcept>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Both directions convert implicitly, dropping or zeroing z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // Passing Vector3 values to Vector2::Distance compiles and ignores z. Mixed arithmetic such as
    // Vector2 + Vector3 does not compile, because converting either operand is equally good and
    // the call is ambiguous.
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            // An index outside 0..2 throws instead of reading past the fields.
            default: throw std::out_of_range("Invalid Vector3 index!");
        }
    }
    float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        // The result is either unit length or exactly zero for finite, non-overflowing input, so
        // test the input first where a direction is required, as LookRotation does.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny, float nz) { x = nx; y = ny; z = nz; }

    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    // Compares squared distance against roughly 1e-5 squared. A NaN component makes the comparison
    // false, so such a vector does not even equal itself.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Swapping the operands negates the result: up x forward is right, forward x up is left.
        // Parallel inputs give zero, which LookRotation tests for to detect an unusable up vector.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Limiting t keeps the result between a and b; use LerpUnclamped to overshoot.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 to = target - current;
        float sq = to.sqrMagnitude();
        // Returning target itself on arrival avoids overshoot and rounding drift. With a step of
        // 3, (0, 0, 0) moves towards (0, 0, 10) to (0, 0, 3); a step of -3 gives (0, 0, -3).
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + to / std::sqrt(sq) * maxDistanceDelta;
    }
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to) {
        // One root of the product replaces two separate lengths. Two vectors of length 1e-8 give
        // 1e-16, which falls under the limit and returns 0.
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when a positive rotation about `axis` turns `from` towards `to`
    // (forward to right about up is +90).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // The axis only chooses the sign. The vectors are not projected onto the plane around it,
        // so the size of the angle is the full 3D angle whatever the axis.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        // A near-zero normal projects to zero, which makes ProjectOnPlane return v unchanged.
        if (sq < Mathf::Epsilon) return {};
        // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) on (2, 0, 0)
        // gives 6 / 4 * 2 = 3, so (3, 0, 0).
        return onNormal * (Dot(v, onNormal) / sq);
    }
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 normal) {
        // Unlike Project, nothing divides by the normal's length, so it must be unit. (0, -1, 0)
        // off (0, 1, 0) gives (0, 1, 0), but a normal of (0, 2, 0) would give (0, 7, 0).
        return inDirection - 2.0f * Dot(normal, inDirection) * normal;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        // Only longer vectors are rescaled, keeping their direction: (3, 4, 0) limited to 2
        // becomes (1.2, 1.6, 0). maxLength should be non-negative, as its square is compared.
        if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
        return v;
    }
    // Component-wise product; operator* here accepts only a vector and a scalar.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        // Paired with Max, this gives the two corners of the box enclosing both points.
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Like Mathf::SmoothDamp, with the speed limit on the length of the change.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
// LookRotation turns this axis onto the requested direction, so changing it would change what
// facing forward means.
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

}  // namespace engine
