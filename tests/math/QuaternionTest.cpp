/*
 * Checks rotations: their direction of turn, conversion to and from Euler angles and axis-angle
 * form, building them from directions, and blending between them. A quaternion and its negation
 * are the same rotation, so most results are compared by the angle between them or by what they do
 * to a vector. Angles are in degrees. Products apply the right-hand rotation first, and Euler
 * angles are applied as roll, pitch, then yaw.
 */
#include <gtest/gtest.h>

#include <limits>

#include "MathExpect.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

using test::near;
using test::sameRotation;

TEST(Quaternion, PositiveAnglesTurnClockwise) {
    // Forward is +Z and right is +X, so a yaw of 90 turns clockwise as seen from above.
    EXPECT_TRUE(near(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(near(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(near(Quaternion::euler(0, 0, 90) * Vector3::up(), Vector3::left()));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Roll first leaves forward alone; the pitch then tips it down and the yaw swings it right.
    const Vector3 turned = Quaternion::euler(90, 90, 45) * Vector3::forward();
    // After the pitch the vector lies along the yaw axis, so the yaw leaves it pointing down.
    EXPECT_TRUE(near(turned, Vector3::down()));
    const Vector3 up = Quaternion::euler(0, 90, 90) * Vector3::up();
    EXPECT_TRUE(near(up, Vector3::forward()));  // roll turns up to left, then yaw turns left to forward
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // Includes pitches of 90 and -90, where yaw and roll turn about the same line, pitches beyond
    // them, and -0.001, which lies just below the wrap to 360.
    const Vector3 cases[] = {{0, 0, 0},    {30, 45, 60},  {10, 200, 350}, {-45, -30, 170}, {89.9f, 10, 20},
                             {90, 30, 0},  {90, 30, 40},  {-90, 10, 20},  {270, 0, 0},     {180, 0, 0},
                             {0, 359.9f, 0}, {-0.001f, 0, 0}};
    for (const Vector3& c : cases) {
        const Quaternion q = Quaternion::euler(c);
        const Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // Each angle must be in the half-open range from 0 to 360, so a tiny negative angle
            // may not come back as 360 itself.
            EXPECT_GE(e[i], 0.0f) << c.x << "," << c.y << "," << c.z;
            EXPECT_LT(e[i], 360.0f) << c.x << "," << c.y << "," << c.z;
        }
        // Compares rotations and not angles, because different triples can describe one rotation:
        // a pitch of 180 equals a yaw of 180 with a roll of 180.
        EXPECT_TRUE(sameRotation(Quaternion::euler(e), q, 0.02f)) << c.x << "," << c.y << "," << c.z;
    }
}

TEST(Quaternion, EulerAnglesGiveBackTheSameAnglesAwayFromGimbalLock) {
    // Pitches stay between -90 and 90, so the triple is unique apart from whole turns.
    const Vector3 cases[] = {{30, 45, 60}, {-45, -30, 170}, {10, 200, 350}, {85, 100, 10}};
    for (const Vector3& c : cases) {
        const Vector3 e = Quaternion::euler(c).eulerAngles();
        // -45 comes back as 315, so the difference is taken round the circle.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(deltaAngle(e[i], c[i]), 0.0f, 0.01f) << i;
    }
}

TEST(Quaternion, YawIsTheEulerAnglesYawToTheBit) {
    const Vector3 cases[] = {{0, 0, 0},   {30, 45, 60}, {10, 200, 350}, {-45, -30, 170}, {89.99f, 10, 20},
                             {90, 30, 40}, {-90, 10, 20}, {180, 0, 0},   {0, 359.9f, 0},  {-0.001f, 0, 0}};
    for (const Vector3& c : cases) {
        const Quaternion q = Quaternion::euler(c);
        // Compared exactly, with no tolerance: a caller may swap one for the other without the
        // result changing in the last bit.
        EXPECT_EQ(q.yaw(), q.eulerAngles().y) << c.x << "," << c.y << "," << c.z;
        // Tripling the parts keeps the rotation but breaks unit length; both ways of getting the
        // yaw must still agree exactly.
        const Quaternion unnormalised{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
        EXPECT_EQ(unnormalised.yaw(), unnormalised.eulerAngles().y) << c.x << "," << c.y << "," << c.z;
    }
}

TEST(Quaternion, LookRotationPointsForwardAlongEachAxis) {
    const Vector3 directions[] = {Vector3::forward(), Vector3::back(), Vector3::right(),
                                  Vector3::left(),    Vector3::up(),   Vector3::down()};
    for (const Vector3& dir : directions) {
        const Quaternion q = Quaternion::lookRotation(dir);
        EXPECT_TRUE(near(q * Vector3::forward(), dir)) << dir.x << "," << dir.y << "," << dir.z;
        EXPECT_NEAR(dot(q, q), 1.0f, 1e-5f);
        // Up is checked just for level directions. When looking straight up or down, the default
        // up has no part across forward and cannot set the roll.
        if (dir.y == 0) {
            EXPECT_TRUE(near(q * Vector3::up(), Vector3::up()));
        }
    }
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::forward()), Quaternion::identity()));
    // A zero direction points nowhere, so the result is no rotation rather than NaN.
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity()));
}

TEST(Quaternion, LookRotationHonoursUp) {
    // The direction has length 2, so this also shows that it need not be normalised.
    const Quaternion q = Quaternion::lookRotation({0, 0, 2}, Vector3::right());
    EXPECT_TRUE(near(q * Vector3::forward(), Vector3::forward()));
    EXPECT_TRUE(near(q * Vector3::up(), Vector3::right()));
    // Only the part of up across forward counts: leaning it along forward changes nothing.
    const Quaternion tilted = Quaternion::lookRotation(Vector3::right(), {0.5f, 1, 0});
    EXPECT_TRUE(near(tilted * Vector3::up(), Vector3::up()));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    // Same and opposite directions are the hard cases: their cross product is zero and gives no
    // axis, and for opposite ones a perpendicular axis has to be chosen.
    const std::pair<Vector3, Vector3> cases[] = {{Vector3::forward(), Vector3::right()},
                                                 {{1, 2, 3}, {-2, 0.5f, 1}},
                                                 {Vector3::up(), Vector3::up()},
                                                 {Vector3::up(), Vector3::down()},
                                                 {Vector3::right(), Vector3::left()}};
    for (const auto& [from, to] : cases) {
        // Both sides are normalised because a rotation keeps length, and the second pair differs
        // in length.
        EXPECT_TRUE(near(Quaternion::fromToRotation(from, to) * normalized(from), normalized(to)));
    }
}

TEST(Quaternion, AngleAxisRoundTripUsesTheShortForm) {
    float deg = 0;
    Vector3 axis;
    // The axis of length 2 is normalised on the way in, so a unit axis comes back.
    Quaternion::angleAxis(40, {0, 2, 0}).toAngleAxis(deg, axis);
    EXPECT_NEAR(deg, 40.0f, 1e-3f);
    EXPECT_TRUE(near(axis, Vector3::up()));
    // 270 degrees about up is the same turn as 90 about down, and the form with the smaller angle
    // is returned.
    Quaternion::angleAxis(270, Vector3::up()).toAngleAxis(deg, axis);
    EXPECT_NEAR(deg, 90.0f, 1e-3f);
    EXPECT_TRUE(near(axis, Vector3::down()));
    // No rotation has no axis of its own, yet a unit axis is still returned so that callers can
    // use it.
    Quaternion::identity().toAngleAxis(deg, axis);
    EXPECT_EQ(deg, 0.0f);
    EXPECT_NEAR(axis.length(), 1.0f, 1e-6f);
    EXPECT_EQ(Quaternion::angleAxis(30, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, InverseUndoesAndEqualityIgnoresSign) {
    const Quaternion q = Quaternion::euler(20, -70, 33);
    const Vector3 v{1, 2, 3};
    EXPECT_TRUE(near(inverse(q) * (q * v), v));
    EXPECT_TRUE(sameRotation(q * inverse(q), Quaternion::identity()));
    // Equality treats q and -q as one rotation, although all four parts differ in sign.
    EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
    EXPECT_FALSE(q == Quaternion::identity());
    // The product must act like its factors applied one by one, the right one first.
    EXPECT_TRUE(near((Quaternion::euler(0, 90, 0) * Quaternion::euler(90, 0, 0)) * Vector3::forward(),
                     Quaternion::euler(0, 90, 0) * (Quaternion::euler(90, 0, 0) * Vector3::forward())));
}

TEST(Quaternion, AngleBetweenRotations) {
    EXPECT_NEAR(angle(Quaternion::angleAxis(30, Vector3::up()), Quaternion::angleAxis(50, Vector3::up())), 20.0f, 1e-3f);
    // The cosine of so small a half-angle rounds to 1 in float, so an angle taken from the dot
    // product's arc cosine alone would come out as 0 and fail.
    EXPECT_NEAR(angle(Quaternion::identity(), Quaternion::angleAxis(0.01f, Vector3::right())), 0.01f, 1e-4f);
    // 350 degrees one way is 10 the other, and the smaller is reported.
    EXPECT_NEAR(angle(Quaternion::identity(), Quaternion::angleAxis(350, Vector3::right())), 10.0f, 1e-3f);
}

TEST(Quaternion, SlerpEndpointsAndMidpoint) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::angleAxis(90, Vector3::up());
    // The same rotation as b with opposite signs. Blending has to flip it back, or it would take
    // the 270 degree way round instead of the 90 degree one.
    const Quaternion flippedB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(sameRotation(slerp(a, b, 0), a));
    EXPECT_TRUE(sameRotation(slerp(a, b, 1), b));
    EXPECT_TRUE(sameRotation(slerp(a, b, 0.5f), Quaternion::angleAxis(45, Vector3::up())));
    EXPECT_TRUE(sameRotation(slerp(a, flippedB, 0.5f), Quaternion::angleAxis(45, Vector3::up())));
    EXPECT_TRUE(sameRotation(slerp(a, b, 0.25f), Quaternion::angleAxis(22.5f, Vector3::up())));
    // The factor 3 is clamped to 1, whereas slerpUnclamped below goes on to 2 * 90 = 180.
    EXPECT_TRUE(sameRotation(slerp(a, b, 3), b));
    EXPECT_TRUE(sameRotation(slerpUnclamped(a, b, 2), Quaternion::angleAxis(180, Vector3::up())));
    // The midpoint and the ends are where a normalised linear blend agrees with slerp; between
    // them the two differ slightly.
    EXPECT_TRUE(sameRotation(lerp(a, b, 0.5f), Quaternion::angleAxis(45, Vector3::up())));
    EXPECT_TRUE(sameRotation(lerp(a, flippedB, 1), b));
}

TEST(Quaternion, RotateTowardsIsLimitedByMaxDegrees) {
    const Quaternion from = Quaternion::euler(0, 10, 0);
    const Quaternion to = Quaternion::euler(0, 100, 0);
    // Pairs of turn limit and expected yaw. The rotations are 90 apart, so 30 gives 10 + 30 = 40,
    // and 500 stops at 100 without overshooting.
    const std::pair<float, float> cases[] = {{30, 40}, {0, 10}, {90, 100}, {500, 100}};
    for (const auto& [maxDeg, expectedYaw] : cases) {
        EXPECT_TRUE(sameRotation(rotateTowards(from, to, maxDeg), Quaternion::euler(0, expectedYaw, 0))) << maxDeg;
    }
}

TEST(Quaternion, IsFiniteRejectsNan) {
    EXPECT_TRUE(isFinite(Quaternion::identity()));
    // One NaN part is enough to make the whole rotation count as not finite.
    EXPECT_FALSE(isFinite(Quaternion{0, std::numeric_limits<float>::quiet_NaN(), 0, 1}));
}

}  // namespace
}  // namespace engine
