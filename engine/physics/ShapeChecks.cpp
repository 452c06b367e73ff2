/*
 * Checks sizes for collider shapes and supplies the vector helpers that reduce a scale to usable
 * sizes.
 */
#include "engine/physics/ShapeChecks.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace engine {

bool checkPositive(const Collider& collider, const std::string& what, float value) {
    // NaN and infinity fail along with zero and negatives.
    if (std::isfinite(value) && value > 0) return true;
    log::error(collider.typeInfo().name + " on \"" + collider.object().path() + "\" has no usable shape: " + what +
               " is " + std::to_string(value));
    return false;
}

bool checkPositive(const Collider& collider, const std::string& what, Vector3 value) {
    // && stops at the first bad axis, so one call logs at most one error.
    return checkPositive(collider, what + ".x", value.x) && checkPositive(collider, what + ".y", value.y) &&
           checkPositive(collider, what + ".z", value.z);
}

Vector3 absolute(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Compares signed values: (-3, 1, 2) gives 2, so pass the scale through absolute first to get 3.
float largest(Vector3 v) { return std::fmax(v.x, std::fmax(v.y, v.z)); }

}  // namespace engine
