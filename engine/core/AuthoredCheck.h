#pragma once
// Checks of authored values that the type alone cannot express (a mass above zero, a count within
// its range), made when content is loaded so that a wrong value fails with its place named.
#include <cmath>
#include <string>

#include "engine/core/FieldCodec.h"

namespace engine {

// Fails the load with "field: rule" when the value does not hold.
inline void requireAuthored(const ReadContext& context, const std::string& field, bool holds, const std::string& rule) {
    if (holds) return;
    ReadContext at = context;
    at.field = at.field.empty() ? field : at.field + "." + field;
    at.fail(rule);
}

inline bool isPositive(float value) { return std::isfinite(value) && value > 0; }
inline bool isNonNegative(float value) { return std::isfinite(value) && value >= 0; }
inline bool isNonNegative(Vector3 v) { return isNonNegative(v.x) && isNonNegative(v.y) && isNonNegative(v.z); }

}  // namespace engine
