#pragma once
// Scalar helpers shared by the whole engine. Angles are in degrees everywhere.
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-5f;

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
// Where v lies between a and b, as 0..1; 0 when a == b.
inline float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }

// 1 for zero and positive values, so a resting value still has a direction.
inline float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

// Wraps t into [0, length]; length must be positive.
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Bounces t back and forth between 0 and length.
inline float pingPong(float t, float length) { return length - std::fabs(repeat(t, length * 2.0f) - length); }

// Shortest signed difference from one angle to another, in (-180, 180].
inline float deltaAngle(float from, float to) {
    const float d = repeat(to - from, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

// Angle wrapped into [0, 360).
inline float wrapAngle360(float deg) {
    const float wrapped = repeat(deg, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Steps the short way round and returns target once within maxDelta; a partial step is not wrapped,
// so it stays continuous with current.
float moveTowardsAngle(float current, float target, float maxDelta);
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

// Critically damped spring towards target that reaches it in about smoothTime seconds, never moves
// faster than maxSpeed and never overshoots. velocity is the caller's state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);
// smoothDamp for angles, going the short way round.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);

// Equal within kEpsilon, absolute near zero and relative for large magnitudes.
inline bool approximately(float a, float b) {
    const float scale = std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= kEpsilon * scale;
}

}  // namespace engine
