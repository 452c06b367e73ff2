// The plans of the three city styles as data: size, determinism, and a traffic network that a car
// can follow forever from any point to any other, with points spaced along every lane.
#include <gtest/gtest.h>

#include <queue>
#include <string>
#include <vector>

#include "game/city/CityLayout.h"
#include "game/city/CityPickups.h"
#include "game/city/CityTraffic.h"

namespace {
using engine::Vector3;

// The parameter is a style name from the instantiation further down, so each TEST_P here runs once
// per listed style.
class CityPlanTest : public ::testing::TestWithParam<const char*> {
protected:
    // The lookup result is dereferenced unchecked, so the instantiation may list only names that
    // findCityStyle knows.
    const CityStyle& style() { return *findCityStyle(GetParam()); }
};

// Every point reached from point 0 following next points, and from which point 0 is reached.
std::vector<bool> reachable(const std::vector<TrafficPoint>& points, bool backwards) {
    // Going backwards, a link from k to next is stored under next. If point 3 leads to 7, edges[7]
    // holds 3, and the same search from 0 then finds the points that lead to 0.
    std::vector<std::vector<int>> edges(points.size());
    for (int k = 0; k < static_cast<int>(points.size()); ++k)
        for (int next : {points[k].next1, points[k].next2}) {
            // A negative index means no successor and must not be used to index edges.
            if (next < 0) continue;
            if (backwards) edges[next].push_back(k);
            else edges[k].push_back(next);
        }
    std::vector<bool> seen(points.size(), false);
    std::queue<int> open;
    open.push(0);
    // Points are marked when queued, not when taken out, so each enters the queue at most once and
    // the search ends although the network is full of loops. The list must not be empty, as point
    // 0 is read unconditionally.
    seen[0] = true;
    while (!open.empty()) {
        const int at = open.front();
        open.pop();
        for (int next : edges[at])
            if (!seen[next]) seen[next] = true, open.push(next);
    }
    return seen;
}

TEST_P(CityPlanTest, IsAtLeastOneAndAHalfKilometresAcross) {
    const CityLayout layout = planCity(style(), 1);
    EXPECT_GE(layout.maxX - layout.minX, 1500);
    EXPECT_GE(layout.maxZ - layout.minZ, 1500);
    EXPECT_FALSE(layout.blocks.empty());
}

TEST_P(CityPlanTest, SameSeedSamePlanOtherSeedOtherPlan) {
    const auto points = [&](std::uint32_t seed) {
        std::vector<Vector3> out;
        const CityLayout layout = planCity(style(), seed);
        for (const auto& p : planTraffic(layout)) out.push_back(p.position);
        for (const auto& c : placePickups(layout, seed).coins) out.push_back(c.position);
        // The block's own seed rides in the middle component, so a block with unchanged corners
        // but a new seed still counts as a difference.
        for (const auto& b : layout.blocks) out.push_back({b.x0, static_cast<float>(b.seed), b.z1});
        return out;
    };
    const auto first = points(7), again = points(7), other = points(8);
    ASSERT_EQ(first.size(), again.size());
    // The distance must be exactly 0, without tolerance: equal seeds have to repeat every
    // position.
    for (std::size_t k = 0; k < first.size(); ++k) ASSERT_EQ(engine::distance(first[k], again[k]), 0) << k;
    EXPECT_TRUE(first.size() != other.size() || engine::distance(first[0], other[0]) > 0 ||
                engine::distance(first.back(), other.back()) > 0);
}

TEST_P(CityPlanTest, TrafficNetworkHasNoDeadEndsAndEveryPointIsReachable) {
    const std::vector<TrafficPoint> points = planTraffic(planCity(style(), 1));
    // Fatal on failure, because reachable() starts from point 0 and needs it to exist.
    ASSERT_GT(points.size(), 500u);
    int forks = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        ASSERT_GE(points[k].next1, 0) << "dead end at " << k;
        // Two equal successors would be counted as a fork without offering a choice.
        EXPECT_NE(points[k].next1, points[k].next2) << k;
        forks += points[k].next2 >= 0;
    }
    EXPECT_GT(forks, 50);
    // Both directions together prove the whole claim: if every point leads to 0 and 0 leads to
    // every point, any point reaches any other by way of 0.
    const auto forward = reachable(points, false), backward = reachable(points, true);
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_TRUE(forward[k]) << "point " << k << " cannot be reached";
        EXPECT_TRUE(backward[k]) << "point " << k << " leads nowhere";
    }
}

// Within a lane the next point lies 15-25 m ahead, in the direction of travel; across a junction
// or round a roundabout it is at most 45 m away.
TEST_P(CityPlanTest, PointsFollowEachOtherInDrivingOrder) {
    const std::vector<TrafficPoint> points = planTraffic(planCity(style(), 1));
    int alongLanes = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const TrafficPoint& p = points[k];
        const Vector3 ahead = points[p.next1].position - p.position;
        EXPECT_LT(ahead.length(), 45) << k;
        // A positive dot product puts the next point less than 90 degrees off the direction of
        // travel.
        EXPECT_GT(engine::dot(ahead, p.direction), 0) << k;
        // A step counts as inside a lane when it goes to the next list entry, without a fork and
        // with hardly a turn; for unit directions 0.999 allows about 2.6 degrees. The first
        // condition also keeps k + 1 within the list.
        if (p.next1 == static_cast<int>(k) + 1 && p.next2 < 0 && engine::dot(p.direction, points[k + 1].direction) > 0.999f) {
            ++alongLanes;
            EXPECT_GE(ahead.length(), 14.5f) << k;
            EXPECT_LE(ahead.length(), 25.5f) << k;
        }
    }
    // Keeps the spacing checks from passing unused: of 600 points, more than 200 must have gone
    // through them.
    EXPECT_GT(alongLanes, static_cast<int>(points.size()) / 3);
}

// Right-hand traffic: a point lies to the right of its street's centre line.
TEST_P(CityPlanTest, LanesKeepToTheRight) {
    const CityLayout layout = planCity(style(), 1);
    for (const auto& street : layout.streets) {
        const Polyline lane = streetLane(layout, street, true);
        const PolylinePoint p = polylineAt(lane, 10);
        const Vector3 right = rightOf(p.direction);
        const Vector3 nearest = polylineAt(street.centre, streetSetback(layout, street.from) + 12).position;
        // Only the part of the offset along right counts, so on a straight stretch a mismatch
        // along the street adds nothing. With a lane offset of 4 the point must lie more than 2 to
        // the right; a lane on the left gives a negative value.
        EXPECT_GT(engine::dot(p.position - nearest, right), 0.5f * layout.style->laneOffset());
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, CityPlanTest, ::testing::Values("downtown", "waterfront", "hillside"));

TEST(CityStyles, OnlyTheThreeNamesExist) {
    for (const char* name : {"downtown", "waterfront", "hillside"}) EXPECT_TRUE(findCityStyle(name)) << name;
    for (const char* name : {"Downtown", "", "suburb"}) EXPECT_FALSE(findCityStyle(name)) << name;
}

TEST(CityStyles, ClearlyDifferentCharacters) {
    const CityLayout downtown = planCity(*findCityStyle("downtown"), 1);
    const CityLayout waterfront = planCity(*findCityStyle("waterfront"), 1);
    const CityLayout hillside = planCity(*findCityStyle("hillside"), 1);
    const auto count = [](const CityLayout& l, StreetKind kind) {
        return std::count_if(l.streets.begin(), l.streets.end(), [&](const CityStreet& s) { return s.kind == kind; });
    };
    EXPECT_EQ(count(downtown, StreetKind::Underpass), 1);
    EXPECT_GE(count(waterfront, StreetKind::Bridge), 1);
    EXPECT_EQ(count(hillside, StreetKind::Hairpins), 1);
    EXPECT_GT(downtown.blocks.size(), waterfront.blocks.size());
    // Both limits start far outside any height, so the first node replaces them.
    float lowest = 1e9f, highest = -1e9f;
    for (const auto& n : hillside.nodes) lowest = std::min(lowest, n.position.y), highest = std::max(highest, n.position.y);
    EXPECT_GT(highest - lowest, 30);
    for (const auto& n : downtown.nodes) EXPECT_EQ(n.position.y, 0);
}
}  // namespace
