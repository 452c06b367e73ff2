#pragma once
// A 3D vector in world units (metres). Y is up, Z forward, X right.
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    // Component by index: 0 = x, 1 = y, anything else = z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    float sqrLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(sqrLength()); }
    Vector3 normalized() const;

    // Exact comparison; use approximately() on components when values come from arithmetic.
    bool operator==(const Vector3&) const = default;
};

inline Vector3 operator+(Vector3 a, Vector3 b) { return a += b; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return a -= b; }
inline Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
inline Vector3 operator*(Vector3 v, float s) { return v *= s; }
inline Vector3 operator*(float s, Vector3 v) { return v *= s; }
inline Vector3 operator/(Vector3 v, float s) { return v /= s; }

inline float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The usual formula; with our axes cross(right, up) == forward.
inline Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float sqrLength(Vector3 v) { return v.sqrLength(); }
inline float length(Vector3 v) { return v.length(); }
inline float distance(Vector3 a, Vector3 b) { return length(a - b); }
// Unit vector; a (near) zero vector stays zero.
inline Vector3 normalized(Vector3 v) {
    const float len = v.length();
    return len > 1e-8f ? v / len : Vector3{};
}
inline Vector3 Vector3::normalized() const { return engine::normalized(*this); }

inline Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Vector3 lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
inline Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vector3 min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
inline Vector3 max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
inline bool isFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Moves at most maxDistance towards target, landing exactly on it when close enough.
Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistance);
// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
float angle(Vector3 from, Vector3 to);
// angle() signed by the turn about axis: from forward to right about up is +90.
float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
// Component of v along onNormal (any length); zero when onNormal is zero.
Vector3 project(Vector3 v, Vector3 onNormal);
inline Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }
// v shortened to at most maxLength, direction kept.
Vector3 clampLength(Vector3 v, float maxLength);

}  // namespace engine
