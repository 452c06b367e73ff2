/*
 * Vector operations that need a square root, an angle or a guard against zero-length input.
 */
#include "engine/math/Vector3.h"

namespace engine {

Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 toTarget = target - current;
    const float dist = toTarget.length();
    // The zero test matters when maxDistance is negative, where the division below would otherwise
    // be by zero.
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + toTarget * (maxDistance / dist);
}

float angle(Vector3 from, Vector3 to) {
    if (from.sqrLength() == 0.0f || to.sqrLength() == 0.0f) return 0.0f;
    // atan2 stays accurate for tiny and near-opposite angles, where acos of the dot loses digits.
    return std::atan2(cross(from, to).length(), dot(from, to)) * kRad2Deg;
}

float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // sign gives 1 for zero, so opposite vectors yield +180.
    return angle(from, to) * sign(dot(axis, cross(from, to)));
}

Vector3 project(Vector3 v, Vector3 onNormal) {
    const float sqrLen = onNormal.sqrLength();
    if (sqrLen == 0.0f) return {};
    // Dividing by the squared length allows for an onNormal of any length: (3, 4, 0) onto (2, 0,
    // 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (dot(v, onNormal) / sqrLen);
}

Vector3 clampLength(Vector3 v, float maxLength) {
    const float sqrLen = v.sqrLength();
    // A zero vector leaves here, before the division.
    if (sqrLen <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqrLen));
}

}  // namespace engine
