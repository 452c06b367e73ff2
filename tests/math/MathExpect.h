#pragma once
// Tolerant comparisons for math test results.
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::test {

inline testing::AssertionResult near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation (q and -q alike), compared by the angle between them.
inline testing::AssertionResult sameRotation(Quaternion actual, Quaternion expected, float toleranceDeg = 0.01f) {
    const float deg = angle(actual, expected);
    if (deg <= toleranceDeg) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "rotations differ by " << deg << " degrees";
}

}  // namespace engine::test
