#pragma once
// A rotation. Composition: a * b applies b first, then a. Angles in degrees. The world is
// left-handed, so positive angles turn clockwise seen with the axis pointing at the viewer:
// positive yaw turns forward to the right (seen from above), positive pitch turns it down.
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Applies z (roll about forward), then x (pitch about right), then y (yaw about up).
    static Quaternion euler(float xDeg, float yDeg, float zDeg);
    static Quaternion euler(Vector3 deg) { return euler(deg.x, deg.y, deg.z); }
    // A zero axis gives identity.
    static Quaternion angleAxis(float deg, Vector3 axis);
    // Turns +Z to forward with +Y as close to up as possible. A zero forward gives identity; an up
    // parallel to forward falls back to the shortest turn from +Z.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // Shortest rotation that turns direction from to direction to.
    static Quaternion fromToRotation(Vector3 from, Vector3 to);

    // The same rotation as euler(x, y, z) with each angle in [0, 360); at x = +-90 (gimbal lock)
    // z is 0 and y carries the whole turn about the vertical.
    Vector3 eulerAngles() const;
    // eulerAngles().y, without working out the other two.
    float yaw() const;
    // The shortest form: deg in [0, 180] and a unit axis (right for identity).
    void toAngleAxis(float& deg, Vector3& axis) const;

    // Same rotation within a tiny tolerance; q and -q are the same rotation.
    bool operator==(const Quaternion& o) const;
};

// Inline: transforms and the car's physics compose and turn with these many times a step.
inline Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + 2w(u x v) + 2u x (u x v), the expanded form of q v q^-1 for a unit q.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * cross(u, v);
    return v + q.w * t + cross(u, t);
}

inline float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// A zero quaternion gives identity.
Quaternion normalized(Quaternion q);
Quaternion inverse(Quaternion q);
// Angle in degrees (0..180) of the rotation that turns a into b.
float angle(Quaternion a, Quaternion b);
Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
inline Quaternion slerp(Quaternion a, Quaternion b, float t) { return slerpUnclamped(a, b, clamp01(t)); }
// Normalised linear blend the short way round: cheaper than slerp, uneven speed.
Quaternion lerp(Quaternion a, Quaternion b, float t);
// Turns from towards to by at most maxDeg, landing exactly on to when close enough.
Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDeg);
bool isFinite(Quaternion q);

}  // namespace engine
