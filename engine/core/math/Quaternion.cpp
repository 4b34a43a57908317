/*
 * Converts Euler angles, axis-angle pairs and directions to quaternions and back, and blends
 * between rotations. The trigonometry works on half the rotation angle, since a unit quaternion
 * holds axis * sin(half) and cos(half). eulerAngles() reads its angles from a rotation matrix,
 * while LookRotation() builds three axes and converts that matrix back. Zero axes and zero
 * directions end in identity instead of a division by zero. Slerp and Lerp normalise their result,
 * but the angle and blend maths expects unit inputs.
 */
#include "engine/core/math/Quaternion.h"

namespace engine {

namespace {

struct Basis {
    // Rotation matrix rows of a unit quaternion, m[row][col].
    double m[3][3];
};

// Needs a unit q, so eulerAngles() normalises first. A 90 degree turn about y has y = w = 0.7071,
// giving m[0][2] = 1: +z lands on +x.
Basis ToBasis(Quaternion q) {
    double x = q.x, y = q.y, z = q.z, w = q.w;
    Basis b{};
    b.m[0][0] = 1.0 - 2.0 * (y * y + z * z);
    b.m[0][1] = 2.0 * (x * y - w * z);
    b.m[0][2] = 2.0 * (x * z + w * y);
    b.m[1][0] = 2.0 * (x * y + w * z);
    b.m[1][1] = 1.0 - 2.0 * (x * x + z * z);
    b.m[1][2] = 2.0 * (y * z - w * x);
    b.m[2][0] = 2.0 * (x * z - w * y);
    b.m[2][1] = 2.0 * (y * z + w * x);
    b.m[2][2] = 1.0 - 2.0 * (x * x + y * y);
    return b;
}

// Columns are the rotated right, up and forward axes.
Quaternion FromColumns(Vector3 right, Vector3 up, Vector3 forward) {
    double m00 = right.x, m01 = up.x, m02 = forward.x;
    double m10 = right.y, m11 = up.y, m12 = forward.y;
    double m20 = right.z, m21 = up.z, m22 = forward.z;
    double trace = m00 + m11 + m22;
    double x, y, z, w;
    // For a rotation matrix the trace is 4w² - 1, so s is 4w here. The other branches solve for
    // the largest of x, y and z instead, which keeps the divisor s well away from zero. A half
    // turn about y has diagonal (-1, 1, -1): s = 4 and y = 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        w = 0.25 * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        w = (m21 - m12) / s;
        x = 0.25 * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25 * s;
        z = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25 * s;
    }
    return Quaternion::Normalize(
        {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)});
}

float Positive360(double deg) {
    // floor() wraps negatives upwards: -90 becomes -90 + 360 = 270.
    auto r = static_cast<float>(deg - std::floor(deg / 360.0) * 360.0);
    // A tiny negative angle can round to exactly 360 as a float; it becomes 0 to keep the range
    // half open.
    return r >= 360.0f || r < 0.0f ? 0.0f : r;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    double hx = xDeg * (Mathf::Deg2Rad * 0.5), hy = yDeg * (Mathf::Deg2Rad * 0.5), hz = zDeg * (Mathf::Deg2Rad * 0.5);
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz, expanded: z applies first, y last.
    double x = cy * sx * cz + sy * cx * sz;
    double y = sy * cx * cz - cy * sx * sz;
    double z = cy * cx * sz - sy * sx * cz;
    double w = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

Vector3 Quaternion::eulerAngles() const {
    Basis b = ToBasis(Normalize(*this));
    // R = Ry * Rx * Rz, so m12 = -sin(x); m02/m22 give y and m10/m11 give z while cos(x) is not ~0.
    double sinX = -b.m[1][2];
    // Rounding can push the sine just past 1, where asin() would return NaN.
    sinX = sinX > 1.0 ? 1.0 : (sinX < -1.0 ? -1.0 : sinX);
    double ex = std::asin(sinX);
    double ey, ez;
    // The limit is reached about 0.06 degrees from vertical, where cos(x) is near 0.001.
    if (std::fabs(sinX) < 0.9999995) {
        ey = std::atan2(b.m[0][2], b.m[2][2]);
        ez = std::atan2(b.m[1][0], b.m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so roll is folded into yaw.
        ey = std::atan2(-b.m[2][0], b.m[0][0]);
        // Euler(90, 30, 10) therefore reads back as (90, 20, 0), which is the same rotation.
        ez = 0.0;
    }
    constexpr double kToDeg = 180.0 / 3.14159265358979323846;
    // asin() keeps pitch within 90 degrees of level, so angles may not round-trip: Euler(120, 0,
    // 0) reads back as (60, 180, 180).
    return {Positive360(ex * kToDeg), Positive360(ey * kToDeg), Positive360(ez * kToDeg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    float sq = axis.sqrMagnitude();
    // Compares the squared length, so an axis shorter than 1e-6 counts as none. Longer ones need
    // not be unit length.
    if (sq < 1e-12f) return identity;
    Vector3 n = axis / std::sqrt(sq);
    float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // A negative w is not flipped, so the angle can exceed 180: w = -0.7071 gives 270.
    angleDeg = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    float s = std::sqrt(1.0f - w * w);
    // s is sin(half angle). Near 0 or 360 degrees it vanishes and x, y, z no longer define an
    // axis.
    if (s < 1e-6f) {
        axis = Vector3::right;
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    if (forward.sqrMagnitude() < 1e-12f) return identity;
    Vector3 f = forward.normalized();
    // The operand order matters: up x forward is +x in these axes, and swapping them would give
    // left.
    Vector3 r = Vector3::Cross(upwards, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Up is parallel to forward: any roll will do, take the shortest turn from +z.
        return FromToRotation(Vector3::forward, f);
    }
    r.Normalize();
    Vector3 u = Vector3::Cross(f, r);
    return FromColumns(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    if (fromDirection.sqrMagnitude() < 1e-12f || toDirection.sqrMagnitude() < 1e-12f) return identity;
    Vector3 a = fromDirection.normalized();
    Vector3 b = toDirection.normalized();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity;
    // Opposite directions have a near-zero cross product, so any perpendicular axis serves for the
    // half turn. Right is tried first, and up takes over when a lies along right.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // (a x b, 1 + a.b) is the wanted quaternion scaled by 2cos(half angle), so normalising
    // finishes it without trigonometry. From +z to +x: (0, 1, 0, 1) becomes 90 degrees about y.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(Quaternion q) {
    // Dividing the conjugate by the squared length also inverts non-unit quaternions: (0, 0, 0, 2)
    // gives w = 0.5.
    float n = Dot(q, q);
    if (n < 1e-20f) return identity;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Differences under about 0.16 degrees count as 0, the same cutoff as operator==.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = Dot(a, b);
    double sign = 1.0;
    if (d < 0.0) {  // the short way round
        d = -d;
        sign = -1.0;
    }
    double wa, wb;
    // sin(theta) nears zero here, so linear weights replace the division. This also keeps a dot
    // product rounded above 1 away from acos().
    if (d > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(d);
        double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    wb *= sign;
    return Normalize({static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Blends along a straight line, so the turning speed is not constant: a quarter of the way through
// a 90 degree turn gives about 21.6 degrees, where Slerp gives 22.5.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    float sb = Dot(a, b) < 0.0f ? -t : t;
    float sa = 1.0f - t;
    return Normalize({sa * a.x + sb * b.x, sa * a.y + sb * b.y, sa * a.z + sb * b.z, sa * a.w + sb * b.w});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Snaps to the target and avoids dividing by zero below.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a step of 30, t is 1/3. A negative step gives a negative t and
    // turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    // isfinite() also catches NaN components and an overflowing length.
    if (m < 1e-20f || !std::isfinite(m)) return identity;
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

}  // namespace engine
