#pragma once
// A 4x4 transform matrix stored column by column; mRC is row R, column C. Points are columns: M * p.

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // Declared in column order, which is the storage order.
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m00(c0.x), m10(c0.y), m20(c0.z), m30(c0.w), m01(c1.x), m11(c1.y), m21(c1.z), m31(c1.w),
          m02(c2.x), m12(c2.y), m22(c2.z), m32(c2.w), m03(c3.x), m13(c3.y), m23(c3.z), m33(c3.w) {}

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    float& operator()(int row, int column);
    float operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }
    // Index in storage order: column * 4 + row.
    float& operator[](int index) { return (*this)(index % 4, index / 4); }
    float operator[](int index) const { return (*this)(index % 4, index / 4); }

    Vector4 GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
    Vector4 GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }
    void SetColumn(int i, Vector4 v);
    void SetRow(int i, Vector4 v);
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 v);
    // Camera projection (degrees, view looking down -z, depth mapped to -1..1).
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    // Places an object at `from` facing `to`: the local-to-world matrix of a camera there.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    // The zero matrix when this one has no inverse.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // Full projective transform, divided by w.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform: rotation, scale and translation, no projection.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

}  // namespace engine
