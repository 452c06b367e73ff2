#include "engine/math/Quaternion.h"

#include <algorithm>

namespace engine {

namespace {

// Quaternion of an orthonormal basis: the rotation mapping +X, +Y, +Z to r, u, f.
Quaternion fromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Shepperd's method: divide by the largest of the four candidates for stability.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return normalized(q);
}

// Any unit vector perpendicular to v (v unit).
Vector3 anyPerpendicular(Vector3 v) {
    const Vector3 candidate = std::fabs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
    return normalized(cross(v, candidate));
}

// Normalised weighted sum, the common end of slerp and nlerp.
Quaternion blend(Quaternion a, float wa, Quaternion b, float wb) {
    return normalized(Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

}  // namespace

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    return angleAxis(yDeg, Vector3::up()) * angleAxis(xDeg, Vector3::right()) * angleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::angleAxis(float deg, Vector3 axis) {
    const Vector3 n = normalized(axis);
    if (n == Vector3::zero()) return identity();
    const float half = deg * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = normalized(forward);
    if (f == Vector3::zero()) return identity();
    const Vector3 r = normalized(cross(up, f));
    if (r == Vector3::zero()) return fromToRotation(Vector3::forward(), f);
    return fromBasis(r, cross(f, r), f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = normalized(from);
    const Vector3 b = normalized(to);
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = dot(a, b);
    if (d < -1.0f + 1e-6f) {
        const Vector3 axis = anyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way construction: (cross, 1 + dot) normalised is the rotation by the full angle.
    const Vector3 c = cross(a, b);
    return normalized(Quaternion{c.x, c.y, c.z, 1.0f + d});
}

namespace {

// Elements of the rotation matrix R = Ry * Rx * Rz (q unit) that isolate each angle.
float cosPitch(const Quaternion& q) {
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    return std::sqrt(m10 * m10 + m11 * m11);
}

float yawRadians(const Quaternion& q, float cosX) {
    if (cosX > 1e-4f) {
        const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        return std::atan2(m02, m22);
    }
    // Pitch straight up or down: yaw and roll turn about the same axis, so yaw takes it all.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    return std::atan2(-m20, m00);
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized(*this);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float cosX = cosPitch(q);
    // atan2 keeps pitch accurate near +-90, where asin of the sine would lose digits.
    const float xRad = std::atan2(-m12, cosX);
    const float yRad = yawRadians(q, cosX);
    const float zRad = cosX > 1e-4f ? std::atan2(m10, m11) : 0.0f;
    return {wrapAngle360(xRad * kRad2Deg), wrapAngle360(yRad * kRad2Deg), wrapAngle360(zRad * kRad2Deg)};
}

float Quaternion::yaw() const {
    const Quaternion q = normalized(*this);
    return wrapAngle360(yawRadians(q, cosPitch(q)) * kRad2Deg);
}

void Quaternion::toAngleAxis(float& deg, Vector3& axis) const {
    Quaternion q = normalized(*this);
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    const Vector3 v{q.x, q.y, q.z};
    const float sinHalf = v.length();
    deg = 2.0f * std::atan2(sinHalf, q.w) * kRad2Deg;
    axis = sinHalf > 1e-8f ? v / sinHalf : Vector3::right();
}

bool Quaternion::operator==(const Quaternion& o) const {
    return std::fabs(dot(normalized(*this), normalized(o))) > 1.0f - 1e-6f;
}

Quaternion normalized(Quaternion q) {
    const float len = std::sqrt(dot(q, q));
    if (len < 1e-8f) return Quaternion::identity();
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

Quaternion inverse(Quaternion q) {
    const float sqrLen = dot(q, q);
    if (sqrLen == 0.0f) return Quaternion::identity();
    return {-q.x / sqrLen, -q.y / sqrLen, -q.z / sqrLen, q.w / sqrLen};
}

float angle(Quaternion a, Quaternion b) {
    // The angle of the relative rotation, via atan2 so that tiny angles keep their precision.
    const Quaternion r = normalized(inverse(a) * b);
    return 2.0f * std::atan2(Vector3{r.x, r.y, r.z}.length(), std::fabs(r.w)) * kRad2Deg;
}

Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = normalized(a);
    b = normalized(b);
    float d = dot(a, b);
    if (d < 0.0f) {  // the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    if (d < 0.9995f) {  // otherwise nearly equal: the linear weights are exact enough
        const float theta = std::acos(std::min(d, 1.0f));
        const float sinTheta = std::sin(theta);
        wa = std::sin(wa * theta) / sinTheta;
        wb = std::sin(wb * theta) / sinTheta;
    }
    return blend(a, wa, b, wb);
}

Quaternion lerp(Quaternion a, Quaternion b, float t) {
    t = clamp01(t);
    const float wb = dot(a, b) < 0.0f ? -t : t;
    return blend(a, 1.0f - t, b, wb);
}

Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDeg) {
    const float total = angle(from, to);
    if (total <= maxDeg || total == 0.0f) return normalized(to);
    return slerpUnclamped(from, to, maxDeg / total);
}

bool isFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine
