/*
 * Builds, combines and inverts 4x4 matrices. The named float members are reached by number through
 * kCells, a table of member pointers in storage order, which operator() and ToArray share.
 * Transforms come from TRS, where each of the first three columns is a rotated, scaled axis and
 * the fourth is the position. Inverse and determinant work on a double copy and narrow only the
 * final result.
 */
#include "engine/core/math/Matrix4x4.h"

#include <array>

namespace engine {

namespace {

using Cell = float Matrix4x4::*;
// Storage order, column by column.
constexpr std::array<Cell, 16> kCells = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Widens to double so that the long products of inverse and determinant lose less precision and do
// not overflow float.
std::array<double, 16> ToArray(const Matrix4x4& m) {
    std::array<double, 16> a{};
    for (std::size_t i = 0; i < 16; ++i) a[i] = m.*kCells[i];
    return a;
}

}  // namespace

// The table avoids pointer arithmetic across separate members. Row 1, column 2 is entry 2 * 4 + 1
// = 9, which is m12. The const overload and operator[] also come through here, so they throw on a
// bad index too.
float& Matrix4x4::operator()(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Invalid matrix index!");
    return this->*kCells[static_cast<std::size_t>(column * 4 + row)];
}

// A bad i throws at the first access, before anything is written.
void Matrix4x4::SetColumn(int i, Vector4 v) {
    (*this)(0, i) = v.x;
    (*this)(1, i) = v.y;
    (*this)(2, i) = v.z;
    (*this)(3, i) = v.w;
}

void Matrix4x4::SetRow(int i, Vector4 v) {
    (*this)(i, 0) = v.x;
    (*this)(i, 1) = v.y;
    (*this)(i, 2) = v.z;
    (*this)(i, 3) = v.w;
}

// Applied to a point, the result scales first, then rotates, then translates. With no rotation,
// scale 2 and position 5 on x, a point at x = 1 lands at 2 * 1 + 5 = 7.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Quaternion q = rotation;
    Vector3 r = q * Vector3::right;
    Vector3 u = q * Vector3::up;
    Vector3 f = q * Vector3::forward;
    return {Vector4(r * scale.x), Vector4(u * scale.y), Vector4(f * scale.z),
            Vector4(position.x, position.y, position.z, 1.0f)};
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) { return TRS(v, Quaternion::identity, Vector3::one); }
Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::zero, q, Vector3::one); }
Matrix4x4 Matrix4x4::Scale(Vector3 v) { return TRS(Vector3::zero, Quaternion::identity, v); }

// The field of view is vertical: aspect narrows only m00. zNear and zFar must differ and aspect
// must not be zero, since both end up as divisors.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    float cot = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    float dz = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cot / aspect;
    m.m11 = cot;
    // These two terms map the near plane to -1 and the far plane to 1 after the divide by w. With
    // zNear 1 and zFar 3 they are -2 and -3: z = -1 gives 2 - 3 = -1 over w = 1, and z = -3 gives
    // 6 - 3 = 3 over w = 3.
    m.m22 = (zFar + zNear) / dz;
    m.m23 = 2.0f * zNear * zFar / dz;
    // Makes w equal to -z, so the divide shrinks distant points. m33 stays 0 from the default
    // constructor, which this relies on.
    m.m32 = -1.0f;
    return m;
}

// from and to must be different points, because their difference supplies the facing direction.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t(c, r) = (*this)(r, c);
    return t;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in doubles; `a` is in storage order (a[c*4+r]).
    std::array<double, 16> a = ToArray(*this);
    std::array<double, 16> inv{};
    // Each entry is a signed 3x3 determinant, already placed at the transposed position, so
    // dividing by the determinant is all that remains. A change to one index or sign breaks the
    // inverse without any error.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Row 0 of inv times column 0 of the matrix gives the determinant, reusing the cofactors
    // above.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The finite test is needed because NaN would pass the size test. The limit is absolute, so a
    // uniform scale of 1e-11, with a determinant near 1e-33, counts as having no inverse.
    if (std::fabs(det) < 1e-30 || !std::isfinite(det)) return zero;
    Matrix4x4 out;
    for (std::size_t i = 0; i < 16; ++i) out.*kCells[i] = static_cast<float>(inv[i] / det);
    return out;
}

// Expands along the top row with alternating signs. Unlike inverse it applies no threshold, so a
// tiny determinant is returned as it is.
float Matrix4x4::determinant() const {
    std::array<double, 16> a = ToArray(*this);
    auto at = [&](int r, int c) { return a[static_cast<std::size_t>(c * 4 + r)]; };
    auto minor3 = [&](int skipRow, int skipCol) {
        // Collects the three rows and columns that remain: skipping column 1 leaves 0, 2 and 3.
        int rs[3], cs[3];
        for (int i = 0, n = 0; i < 4; ++i)
            if (i != skipRow) rs[n++] = i;
        for (int i = 0, n = 0; i < 4; ++i)
            if (i != skipCol) cs[n++] = i;
        return at(rs[0], cs[0]) * (at(rs[1], cs[1]) * at(rs[2], cs[2]) - at(rs[1], cs[2]) * at(rs[2], cs[1])) -
               at(rs[0], cs[1]) * (at(rs[1], cs[0]) * at(rs[2], cs[2]) - at(rs[1], cs[2]) * at(rs[2], cs[0])) +
               at(rs[0], cs[2]) * (at(rs[1], cs[0]) * at(rs[2], cs[1]) - at(rs[1], cs[1]) * at(rs[2], cs[0]));
    };
    double det = 0.0;
    for (int c = 0; c < 4; ++c) det += (c % 2 == 0 ? 1.0 : -1.0) * at(0, c) * minor3(0, c);
    return static_cast<float>(det);
}

// Compares exactly, so a product that is the identity only up to rounding returns false.
bool Matrix4x4::isIdentity() const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if ((*this)(r, c) != (r == c ? 1.0f : 0.0f)) return false;
    return true;
}

// The w computed here must not be zero. For a matrix from TRS it is 1, and MultiplyPoint3x4 gives
// the same result without the divide.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    return {x / w, y / w, z / w};
}

// Ignores the bottom row, so it suits only matrices whose bottom row is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the fourth column, so moving an object does not change its directions. The length
// still follows the scale.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

// The product applies b first and then a, so a parent's matrix goes on the left of its child's.
// The sum goes into a separate matrix, so a and b may be the same object.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a(r, k) * b(k, c);
            out(r, c) = s;
        }
    return out;
}

// The caller's w decides the effect: 1 adds the translation, 0 leaves it out. The result is not
// divided by w.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Equality is whatever Vector4 defines for its columns, whereas isIdentity compares the raw
// floats.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        if (!(a.GetColumn(c) == b.GetColumn(c))) return false;
    return true;
}

}  // namespace engine
