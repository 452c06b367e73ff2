/*
 * Checks the scalar helpers: clamping, interpolation, wrapping, angle differences, damped motion
 * and tolerant comparison. The angle tests rest on one rule, that the signed difference takes the
 * short way round, and stepping, interpolating and damping of angles follow it. The damping tests
 * feed each result and the velocity back into the next call, as a caller does frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

TEST(MathUtil, ScalarHelpersClampWhereTheySay) {
    EXPECT_EQ(clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(clamp01(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(lerp(2, 4, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(lerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(inverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(inverseLerp(2, 4, 9), 1.0f);
    // An empty range yields 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(inverseLerp(2, 2, 9), 0.0f);
    EXPECT_FLOAT_EQ(moveTowards(1, 10, 2), 3.0f);
    EXPECT_FLOAT_EQ(moveTowards(1, 2, 5), 2.0f);
    // Zero counts as positive, which the damping test below relies on when start equals target.
    EXPECT_FLOAT_EQ(sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(sign(-0.1f), -1.0f);
    EXPECT_FLOAT_EQ(repeat(-1, 3), 2.0f);
    EXPECT_FLOAT_EQ(repeat(7, 3), 1.0f);
    // Runs up to 2 and back down: 3 is one past the top, so 1. The cycle is 4 long, so 5 is the
    // same as 1.
    EXPECT_FLOAT_EQ(pingPong(3, 2), 1.0f);
    EXPECT_FLOAT_EQ(pingPong(5, 2), 1.0f);
}

struct AngleCase {
    float from, to, expected;
};

TEST(MathUtil, DeltaAngleTakesTheShortWayRound) {
    // Whole turns drop out, so -720 to 30 is 30, and 0 to 190 becomes 190 - 360 = -170. Exactly
    // half a turn from 0 to 180 stays positive.
    const AngleCase cases[] = {{350, 10, 20},  {10, 350, -20}, {0, 180, 180}, {0, 190, -170},
                               {-720, 30, 30}, {90, 90, 0},    {45, 405, 0},  {170, -170, 20}};
    for (const auto& c : cases) EXPECT_NEAR(deltaAngle(c.from, c.to), c.expected, 1e-4f) << c.from << " -> " << c.to;
}

TEST(MathUtil, WrapAngle360StaysInHalfOpenRange) {
    const std::vector<std::pair<float, float>> cases = {{0, 0}, {360, 0}, {-90, 270}, {725, 5}, {359.5f, 359.5f}};
    for (const auto& [in, expected] : cases) EXPECT_NEAR(wrapAngle360(in), expected, 1e-3f) << in;
    // A tiny negative angle rounds to 360 in float; it must come back as 0.
    for (float tiny : {-1e-6f, -1e-9f}) {
        const float wrapped = wrapAngle360(tiny);
        EXPECT_GE(wrapped, 0.0f);
        EXPECT_LT(wrapped, 360.0f);
    }
}

TEST(MathUtil, AngleStepsGoTheShortWay) {
    EXPECT_FLOAT_EQ(moveTowardsAngle(350, 10, 5), 355.0f);
    EXPECT_FLOAT_EQ(moveTowardsAngle(10, 350, 5), 5.0f);
    // The gap is 20 and the step 30, so the target is returned as given, 10 and not 370.
    EXPECT_FLOAT_EQ(moveTowardsAngle(350, 10, 30), 10.0f);
    // Results are not wrapped: 350 + 20 * 0.5 = 360. In the next check the factor 2 is clamped to
    // 1, giving 370.
    EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(lerpAngle(350, 10, 2.0f), 370.0f);
}

struct DampCase {
    float start, target, smoothTime, dt;
};

TEST(MathUtil, SmoothDampConvergesWithoutOvershoot) {
    // Covers rising, falling, a step five times longer than the smoothing time, and a start
    // already on the target.
    const DampCase cases[] = {{0, 10, 0.3f, 0.02f}, {10, -5, 0.3f, 0.02f}, {0, 10, 0.1f, 0.5f}, {3, 3, 0.2f, 0.02f}};
    for (const auto& c : cases) {
        float value = c.start;
        float velocity = 0;
        // Multiplying by the direction lets one pair of checks serve both rising and falling
        // values.
        const float direction = sign(c.target - c.start);
        for (int step = 0; step < 300; ++step) {
            // The velocity is updated by the call and must be kept between steps; 1e9 as top speed
            // leaves the motion practically unlimited.
            const float next = smoothDamp(value, c.target, velocity, c.smoothTime, 1e9f, c.dt);
            ASSERT_GE((next - value) * direction, -1e-6f) << "moved away at step " << step;
            ASSERT_LE((next - c.target) * direction, 0.0f) << "overshot at step " << step;
            value = next;
        }
        EXPECT_NEAR(value, c.target, 1e-3f);
    }
}

TEST(MathUtil, SmoothDampRespectsMaxSpeed) {
    const float maxSpeed = 5, dt = 0.02f;
    float value = 0, velocity = 0;
    for (int step = 0; step < 500; ++step) {
        const float next = smoothDamp(value, 100, velocity, 1.0f, maxSpeed, dt);
        ASSERT_LE((next - value) / dt, maxSpeed * 1.001f) << "step " << step;
        ASSERT_LE(velocity, maxSpeed * 1.001f);
        value = next;
    }
    // 500 steps of 0.02 s last 10 s, or 50 units at full speed; the bound is 45 - 10 = 35, leaving
    // room for the start.
    EXPECT_GT(value, 0.9f * maxSpeed * 500 * dt - maxSpeed * 2);  // it does get up to speed
}

TEST(MathUtil, SmoothDampAngleCrossesZeroTheShortWay) {
    float angle = 350, velocity = 0;
    for (int step = 0; step < 300; ++step) {
        const float next = smoothDampAngle(angle, 10, velocity, 0.2f, 1e9f, 0.02f);
        // The short way from 350 to 10 rises through 360 towards 370, so the unwrapped angle must
        // not fall.
        ASSERT_GE(next, angle);
        angle = next;
    }
    EXPECT_NEAR(wrapAngle360(angle), 10.0f, 1e-2f);
}

TEST(MathUtil, ApproximatelyIsAbsoluteNearZeroAndRelativeWhenLarge) {
    EXPECT_TRUE(approximately(1.0f, 1.0f + 1e-6f));
    EXPECT_TRUE(approximately(0.0f, 1e-6f));
    // A difference of 5 is accepted at a million, though 0.001 is already too much at 1.
    EXPECT_TRUE(approximately(1e6f, 1e6f + 5.0f));
    EXPECT_FALSE(approximately(1.0f, 1.001f));
    EXPECT_FALSE(approximately(1e6f, 1e6f + 100.0f));
}

}  // namespace
}  // namespace engine
