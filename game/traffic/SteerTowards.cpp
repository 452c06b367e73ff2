/*
 * The arc cosine gives the size of the turn, and the up component of the cross product its sign.
 */
#include "game/traffic/SteerTowards.h"

#include <algorithm>
#include <cmath>

float signedAngleAboutUp(engine::Vector3 a, engine::Vector3 b) {
    const double lengths = static_cast<double>(a.length()) * static_cast<double>(b.length());
    if (lengths < 1e-15) return 0;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    const double cosine = std::clamp(static_cast<double>(engine::dot(a, b)) / lengths, -1.0, 1.0);
    const float unsignedAngle = static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
    return engine::dot(engine::Vector3::up(), engine::cross(a, b)) < 0 ? -unsignedAngle : unsignedAngle;
}
