/*
 * Checks the bounds of integer and float draws, and that two generators with equal seeds give
 * equal sequences.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, IntegerRangesExcludeTheUpperBoundAndFloatRangesIncludeIt) {
    Random random(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = random.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = random.range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // With equal bounds no integer lies below the upper one, so the draw gives the lower bound
    // back.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(3.0f, 3.0f), 3.0f);
    EXPECT_LE(random.insideUnitSphere().length(), 1.0f);
}

TEST(Random, TheSameSeedGivesTheSameNumbers) {
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}
