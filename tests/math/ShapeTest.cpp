/*
 * Checks the edge rules of the two box types with hand-computed values and exact comparison.
 * Bounds is built from a centre and half-sizes and counts its faces as inside. Rect is built from
 * its lowest corner and full size and leaves its far edges out.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Bounds, CornersAndContainment) {
    const Bounds box{{1, 2, 3}, {1, 1, 2}};
    EXPECT_EQ(box.min(), (Vector3{0, 1, 1}));
    EXPECT_EQ(box.max(), (Vector3{2, 3, 5}));
    EXPECT_TRUE(box.contains({1, 2, 3}));
    EXPECT_TRUE(box.contains({2, 3, 5}));  // on a corner
    EXPECT_FALSE(box.contains({2.01f, 2, 3}));
    EXPECT_FALSE(box.contains({1, 0.9f, 3}));
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    Bounds box{{0, 0, 0}, {1, 1, 1}};
    // Only the sides the point passes may move: 3 pushes max.x out from 1 and -2 pushes min.z down
    // from -1, while y stays as it was.
    box.encapsulate({3, 0, -2});
    EXPECT_EQ(box.min(), (Vector3{-1, -1, -2}));
    EXPECT_EQ(box.max(), (Vector3{3, 1, 1}));
    box.encapsulate({0, 0, 0});  // already inside
    EXPECT_EQ(box.min(), (Vector3{-1, -1, -2}));
    EXPECT_EQ(box.max(), (Vector3{3, 1, 1}));
}

TEST(Bounds, Intersects) {
    const Bounds box{{0, 0, 0}, {1, 1, 1}};
    // With half-sizes of 1, the boxes meet while the centres are at most 2 apart on each axis.
    const std::pair<Vector3, bool> others[] = {
        {{1.5f, 0, 0}, true}, {{2, 0, 0}, true}, {{2.1f, 0, 0}, false}, {{0, -2.5f, 0}, false}, {{1, 1, 1}, true},
        {{0, 0, 3}, false},
    };
    for (const auto& [center, expected] : others) {
        const Bounds other{center, {1, 1, 1}};
        EXPECT_EQ(box.intersects(other), expected) << center.x << "," << center.y << "," << center.z;
        EXPECT_EQ(other.intersects(box), expected);
    }
}

TEST(Rect, EdgesAndContainment) {
    const Rect r{10, 20, 100, 50};
    EXPECT_EQ(r.xMax(), 110.0f);
    EXPECT_EQ(r.yMax(), 70.0f);
    EXPECT_EQ(r.center(), (Vector2{60, 45}));
    EXPECT_TRUE(r.contains({10, 20}));
    EXPECT_TRUE(r.contains({60, 69.9f}));
    EXPECT_FALSE(r.contains({110, 30}));  // the far edge belongs to the next rect
    EXPECT_FALSE(r.contains({9.9f, 30}));
}

}  // namespace
}  // namespace engine
