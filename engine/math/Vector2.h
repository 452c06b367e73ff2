/*
 * Inline arithmetic on pairs of floats, passed and returned by value. The length formulas live in
 * the members and the free functions forward to them, while normalized goes the other way, from
 * member to free function.
 */
#pragma once
// A 2D vector: screen positions, UI sizes, stick axes.
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    // Enough for comparing lengths, without the square root.
    float sqrLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(sqrLength()); }
    // Defined further down, once the free normalized it calls has been declared.
    Vector2 normalized() const;

    bool operator==(const Vector2&) const = default;
};

inline Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
inline Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
inline Vector2 operator*(float s, Vector2 v) { return v * s; }
// A zero s gives infinities or NaN, so test it first as normalized does.
inline Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }

inline float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float sqrLength(Vector2 v) { return v.sqrLength(); }
inline float length(Vector2 v) { return v.length(); }
inline float distance(Vector2 a, Vector2 b) { return length(a - b); }
// Unit vector; a (near) zero vector stays zero.
inline Vector2 normalized(Vector2 v) {
    const float len = v.length();
    // A NaN length fails this test too and gives zero.
    return len > 1e-8f ? v / len : Vector2{};
}
// The engine:: prefix is needed because the plain name would find this member, which takes no
// arguments.
inline Vector2 Vector2::normalized() const { return engine::normalized(*this); }
inline Vector2 lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * clamp01(t); }

}  // namespace engine
