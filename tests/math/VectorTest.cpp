/*
 * Pins the conventions of the vector types: axis order, sign of angles, and what happens with
 * zero-length input. Exact comparison is used where the result must be untouched or exactly
 * representable, and near or a tolerance where rounding is expected. The quaternion type comes in
 * only to cross-check the sign of signedAngle.
 */
#include <gtest/gtest.h>

#include <limits>

#include "MathExpect.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

using test::near;

TEST(Vector3, CrossFollowsTheAxisConvention) {
    // Taking the axes in the cycle right, up, forward gives the next one each time; swapping the
    // operands would negate the result.
    EXPECT_EQ(cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector3, ArithmeticAndIndexing) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(v + Vector3::one(), (Vector3{2, 3, 4}));
    EXPECT_EQ(2.0f * v, v * 2.0f);
    EXPECT_EQ(-v / 1.0f, (Vector3{-1, -2, -3}));
    v[1] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 11.0f);
    EXPECT_NE(v, Vector3::zero());
    EXPECT_EQ(scale(v, {2, 0, -1}), (Vector3{2, 0, -3}));
    // The second component of v is 7 by now, so the smaller of each pair is {0, 7, 3} and the
    // larger {1, 9, 3}.
    EXPECT_EQ(min(v, {0, 9, 3}), (Vector3{0, 7, 3}));
    EXPECT_EQ(max(v, {0, 9, 3}), (Vector3{1, 9, 3}));
}

TEST(Vector3, NormalizedKeepsZeroAtZero) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_NEAR(normalized(Vector3{3, -4, 12}).length(), 1.0f, 1e-6f);
    // A short vector must still be scaled to length 1; only a true zero may stay at zero.
    EXPECT_TRUE(near(normalized(Vector3{0, 0, 1e-3f}), Vector3::forward()));
}

struct SignedAngleCase {
    Vector3 from, to, axis;
    float expected;
};

TEST(Vector3, SignedAngleIsPositiveForClockwiseTurns) {
    // The {1, 0, 1} row has length 1.41, so the angle must not depend on length. The last row
    // wants 0 for a vector without direction, not NaN.
    const SignedAngleCase cases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90},
        {Vector3::forward(), Vector3::left(), Vector3::up(), -90},
        {Vector3::forward(), Vector3::down(), Vector3::right(), 90},
        {Vector3::up(), Vector3::left(), Vector3::forward(), 90},
        {Vector3::forward(), {1, 0, 1}, Vector3::up(), 45},
        {Vector3::forward(), Vector3::zero(), Vector3::up(), 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(signedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
}

TEST(Vector3, SignedAngleAgreesWithAngleAxisRotation) {
    const Vector3 axis = normalized(Vector3{1, 2, -1});
    // A cross product with the axis is perpendicular to it, so the whole rotation shows as the
    // angle between v and its image. A part along the axis would make that angle smaller.
    const Vector3 v = normalized(cross(axis, Vector3::forward()));
    for (float deg : {-170.0f, -30.0f, 5.0f, 120.0f}) {
        EXPECT_NEAR(signedAngle(v, Quaternion::angleAxis(deg, axis) * v, axis), deg, 1e-2f);
    }
}

TEST(Vector3, UnsignedAngle) {
    EXPECT_NEAR(angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-4f);
    EXPECT_NEAR(angle(Vector3::forward(), Vector3{0, 0, 5}), 0.0f, 1e-4f);
    // The cosine of 1e-4 radians is about 1 - 5e-9, which rounds to 1 as a float, so an arccosine
    // of it would give 0 instead of about 0.0057 degrees.
    EXPECT_NEAR(angle(Vector3::forward(), Vector3{0, 1e-4f, 1}), 1e-4f * kRad2Deg, 1e-5f);
    EXPECT_EQ(angle(Vector3::zero(), Vector3::up()), 0.0f);
}

TEST(Vector3, ProjectionsAndLimits) {
    const Vector3 v{3, 4, 5};
    EXPECT_TRUE(near(project(v, {0, 2, 0}), {0, 4, 0}));
    EXPECT_EQ(project(v, Vector3::zero()), Vector3::zero());
    EXPECT_TRUE(near(projectOnPlane(v, Vector3::up()), {3, 0, 5}));
    EXPECT_TRUE(near(clampLength({0, 10, 0}, 2), {0, 2, 0}));
    EXPECT_EQ(clampLength(v, 100), v);
    EXPECT_TRUE(near(moveTowards(Vector3::zero(), {10, 0, 0}, 3), {3, 0, 0}));
    // The target is 1 away and the step 3: the result must stop on the target, not pass it.
    EXPECT_EQ(moveTowards(Vector3::zero(), {1, 0, 0}, 3), (Vector3{1, 0, 0}));
    // The factor 2 is clamped to 1 and yields v; the unclamped form below goes on to twice v.
    EXPECT_TRUE(near(lerp(Vector3::zero(), v, 2), v));
    EXPECT_TRUE(near(lerpUnclamped(Vector3::zero(), v, 2), v * 2));
    EXPECT_FLOAT_EQ(distance(Vector3::zero(), {0, 3, 4}), 5.0f);
}

TEST(Vector3, IsFiniteRejectsNanAndInfinity) {
    EXPECT_TRUE(isFinite(Vector3{1, 2, 3}));
    EXPECT_FALSE(isFinite(Vector3{std::numeric_limits<float>::quiet_NaN(), 0, 0}));
    EXPECT_FALSE(isFinite(Vector3{0, 0, std::numeric_limits<float>::infinity()}));
}

TEST(Vector2, Basics) {
    const Vector2 v{3, 4};
    EXPECT_FLOAT_EQ(v.length(), 5.0f);
    EXPECT_FLOAT_EQ(dot(v, {1, 1}), 7.0f);
    EXPECT_FLOAT_EQ(normalized(v).length(), 1.0f);
    EXPECT_EQ(Vector2{}.normalized(), Vector2{});
    EXPECT_FLOAT_EQ(distance(v, {0, 0}), 5.0f);
    EXPECT_EQ(lerp(Vector2{}, v, 0.5f), (Vector2{1.5f, 2}));
    EXPECT_EQ(-v * 2.0f, (Vector2{-6, -8}));
}

}  // namespace
}  // namespace engine
