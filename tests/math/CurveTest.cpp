#include <gtest/gtest.h>

#include "engine/math/Curve.h"

namespace engine {
namespace {

TEST(Curve, EmptyAndSingleKey) {
    EXPECT_EQ(Curve().evaluate(3), 0.0f);
    Curve one;
    one.addKey(2, 7);
    for (float t : {-5.0f, 2.0f, 9.0f}) EXPECT_EQ(one.evaluate(t), 7.0f);
    for (float t : {-100.0f, 0.0f, 100.0f}) EXPECT_EQ(Curve::constant(3).evaluate(t), 3.0f);
}

TEST(Curve, EaseInOutHitsEndsAndMiddle) {
    const Curve c = Curve::easeInOut(0, 0.85f, 1, 0.65f);
    const std::pair<float, float> cases[] = {{0, 0.85f}, {1, 0.65f}, {0.5f, 0.75f}, {-1, 0.85f}, {2, 0.65f}};
    for (const auto& [t, expected] : cases) EXPECT_NEAR(c.evaluate(t), expected, 1e-6f) << t;
    // Flat tangents: slow near the keys, fast in the middle, never outside the two values.
    EXPECT_LT(0.85f - c.evaluate(0.1f), 0.25f * (0.85f - 0.75f));
    for (float t = 0; t <= 1; t += 0.05f) {
        EXPECT_LE(c.evaluate(t), 0.85f + 1e-6f);
        EXPECT_GE(c.evaluate(t), 0.65f - 1e-6f);
    }
}

TEST(Curve, LinearIsAStraightLine) {
    const Curve c = Curve::linear(0, 0, 2, 10);
    for (float t : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) EXPECT_NEAR(c.evaluate(t), 5 * t, 1e-5f) << t;
    EXPECT_EQ(Curve::linear(1, 4, 1, 4).evaluate(1), 4.0f);
}

TEST(Curve, KeysStaySortedAndAreHitExactly) {
    Curve c;
    c.addKey(2, 20);
    c.addKey(0, 5);
    c.addKey(Keyframe{1, 12, 3, -3});
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[0].time, 0.0f);
    EXPECT_EQ(c.keys()[1].time, 1.0f);
    EXPECT_EQ(c.keys()[2].time, 2.0f);
    EXPECT_EQ(c.evaluate(0), 5.0f);
    EXPECT_EQ(c.evaluate(1), 12.0f);
    EXPECT_EQ(c.evaluate(2), 20.0f);
    EXPECT_EQ(c.evaluate(3), 20.0f);

    const Curve fromList({{2, 20, 0, 0}, {0, 5, 0, 0}, {1, 12, 3, -3}});
    EXPECT_EQ(fromList.keys(), c.keys());
}

TEST(Curve, TangentsShapeTheSegment) {
    // Tangents are slopes per second: a key pair with slope 2 over a 3 s span is the straight line.
    const Curve straight({{1, 0, 2, 2}, {4, 6, 2, 2}});
    EXPECT_NEAR(straight.evaluate(2.5f), 3.0f, 1e-5f);
    // A steeper leaving tangent lifts the first half above the line.
    const Curve steep({{1, 0, 0, 6}, {4, 6, 2, 2}});
    EXPECT_GT(steep.evaluate(2), 2.0f);
}

TEST(Curve, KeysAtTheSameTimeMakeAStep) {
    Curve c;
    c.addKey(0, 0);
    c.addKey(1, 0);
    c.addKey(1, 5);
    c.addKey(2, 5);
    EXPECT_NEAR(c.evaluate(0.999f), 0.0f, 1e-5f);
    EXPECT_EQ(c.evaluate(1), 5.0f);
    EXPECT_EQ(c.evaluate(1.5f), 5.0f);
}

}  // namespace
}  // namespace engine
