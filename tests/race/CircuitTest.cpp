// The waypoint circuit: wrapping, the waypoints themselves, straight and smoothed segments, and
// the degenerate loops a careless track can produce.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "game/race/Vel_WaypointCircuit.h"

namespace {
using engine::Vector3;

class CircuitTest : public ::testing::Test {
protected:
    // A circuit object whose children are the waypoints, created in order.
    Vel_WaypointCircuit& circuit(const std::vector<Vector3>& waypoints, bool smooth = true) {
        auto& root = scene.createObject("Scene Manager");
        for (std::size_t k = 0; k < waypoints.size(); ++k)
            scene.createObject("Waypoint " + std::to_string(k + 1), &root).transform().setPosition(waypoints[k]);
        // Added once the waypoints are in place, because the component caches their positions at
        // this point: tests read points and distances straight after this helper returns.
        auto& c = root.addComponent<Vel_WaypointCircuit>();
        // Set after the caching, which is fine because both kinds of route share the same points
        // and distances and differ only in how a position between them is worked out.
        c.smoothRoute = smooth;
        return c;
    }

    engine::Engine engine;
    engine::Scene& scene = engine.createEmptyScene("Circuit");
};

// A 400 m square, corners 100 m apart.
const std::vector<Vector3> square = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};

// Compares each axis on its own, with a tolerance of a millimetre for rounding.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The loop is stored closed: four waypoints give five points, the last repeating the first, with
// distances 0, 100, 200, 300 and 400. Without the extra entry the side back to the start would
// have no end.
TEST_F(CircuitTest, CachesTheClosedLoop) {
    auto& c = circuit(square);
    EXPECT_EQ(c.numPoints, 4);
    ASSERT_EQ(c.points.size(), 5u);
    ASSERT_EQ(c.distances.size(), 5u);
    expectNear(c.points[4], square[0]);
    EXPECT_FLOAT_EQ(c.distances[0], 0);
    EXPECT_FLOAT_EQ(c.distances[4], 400);
    // Length is read only after a query, since a query is what fills it in when it is not set.
    c.GetRoutePosition(10);
    EXPECT_FLOAT_EQ(c.Length, 400);
}

struct PositionCase {
    const char* name;
    bool smooth;
    float distance;
    Vector3 expected;
};

// GoogleTest finds this by its name and signature and prints a failing case by its name instead of
// as raw bytes.
void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

class CircuitPositionTest : public CircuitTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(CircuitPositionTest, SamplesTheRoute) {
    const PositionCase& p = GetParam();
    expectNear(circuit(square, p.smooth).GetRoutePosition(p.distance), p.expected);
}

// A distance of -10 wraps to 390, ten metres before the start on the closing side, hence z = 10.
// In the middle of a Catmull-Rom segment the two outer points weigh -1/16 each; both have z = 100
// here and the inner two have z = 0, which gives -200 / 16 = -12.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CircuitPositionTest,
    ::testing::Values(PositionCase{"StartIsTheFirstWaypoint", true, 0, {0, 0, 0}},
                      PositionCase{"FullLengthWrapsToTheFirstWaypoint", true, 400, {0, 0, 0}},
                      PositionCase{"TwoLapsWrapToo", false, 800, {0, 0, 0}},
                      PositionCase{"NegativeDistanceWrapsBackwards", false, -10, {0, 0, 10}},
                      PositionCase{"AWaypointsOwnDistanceIsThatWaypoint", true, 100, {100, 0, 0}},
                      PositionCase{"LastWaypoint", true, 300, {0, 0, 100}},
                      PositionCase{"StraightSegmentMidpoint", false, 50, {50, 0, 0}},
                      PositionCase{"ClosingSegmentStraight", false, 350, {0, 0, 50}},
                      // The neighbours pull the curve outwards, away from the square's inside.
                      PositionCase{"SmoothSegmentBulges", true, 50, {50, 0, -12.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CircuitTest, AWaypointEndsItsSegmentWithParameterOne) {
    auto& c = circuit(square, true);
    // 200 is the end of one span and the start of the next. The span that ends there is chosen, so
    // the parameter is 1 between waypoints 1 and 2, counted from zero, with 0 and 3 as the outer
    // neighbours.
    c.GetRoutePosition(200);
    EXPECT_EQ(c.p1n, 1);
    EXPECT_EQ(c.p2n, 2);
    EXPECT_FLOAT_EQ(c.i, 1);
    EXPECT_EQ(c.p0n, 0);
    EXPECT_EQ(c.p3n, 3);
}

TEST_F(CircuitTest, SmoothRoutePassesThroughEveryWaypoint) {
    // Uneven sides and heights bring out errors in spacing or in y that the flat, regular square
    // would hide.
    auto& c = circuit({{0, 0, 0}, {80, 5, 20}, {140, 0, 150}, {30, -2, 120}}, true);
    for (int k = 0; k < c.numPoints; ++k) expectNear(c.GetRoutePosition(c.distances[k]), c.points[k]);
}

TEST_F(CircuitTest, CoincidingWaypointsLeaveNoGapsOrNaNs) {
    auto& c = circuit({{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 0, 100}}, true);
    // This loop is about 341 m long, so the sweep from -5 to 400 crosses the wrap at both ends,
    // and at 100 it meets the segment without length, where a plain division would give NaN.
    for (float d = -5; d < 400; d += 0.5f) {
        const Vector3 p = c.GetRoutePosition(d);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.z)) << d;
    }
    expectNear(c.GetRoutePosition(100), {100, 0, 0});
}

// Each search first tries the span the last one found: whatever the order of the questions, the
// span must be the first whose end lies at or beyond the distance, as a plain search finds it.
TEST_F(CircuitTest, TheSpanFoundIsTheSameWhateverWasAskedBefore) {
    for (const auto& waypoints : {square, std::vector<Vector3>{{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 0, 100}}}) {
        auto& c = circuit(waypoints);
        c.GetRoutePosition(0);
        const int n = c.numPoints;
        const std::vector<float>& at = c.distances;  // on the waypoints themselves, and between
        // The questions jump forwards and backwards and repeat themselves, so the remembered span
        // is sometimes right, sometimes a neighbour and sometimes far off.
        for (float d : {at[1], at[1] + 0.1f, at[2], at[2] - 0.1f, 0.0f, 0.1f, at[3] + 20, at[2], at[2], at[4] - 0.1f, 0.0f,
                        at[3], at[1] * 0.5f}) {
            c.GetRoutePosition(d);
            // The distances asked for are all below the full length, so this walk stops inside the
            // list.
            int first = 0;
            while (c.distances[first] < d) ++first;
            // With n = 4, a distance just under the full length gives first = 4, the closing copy,
            // which is waypoint 0 again. A distance of 0 gives first = 0, and the span before it
            // starts at (0 - 1 + 4) % 4 = 3.
            EXPECT_EQ(c.p2n, first % n) << d;
            EXPECT_EQ(c.p1n, (first - 1 + n) % n) << d;
        }
    }
}

TEST_F(CircuitTest, ASegmentWithoutLengthHasParameterZero) {
    auto& c = circuit({{5, 0, 5}, {5, 0, 5}, {5, 0, 5}});
    // The whole loop has length 0 here, so wrapping the distance 3 has nothing to divide by
    // either.
    c.GetRoutePosition(3);
    EXPECT_EQ(c.i, 0);
    EXPECT_EQ(c.distances[c.p1n], c.distances[c.p2n]);
}

TEST_F(CircuitTest, DirectionIsUnitAlongTheRoute) {
    auto point = circuit(square, false).GetRoutePoint(20);
    expectNear(point.position, {20, 0, 0});
    expectNear(point.direction, {1, 0, 0});
}

TEST_F(CircuitTest, RouteThatDoesNotMoveHasZeroDirection) {
    // Two samples along this route coincide, and normalising their difference has to give zero
    // rather than NaN.
    auto point = circuit({{5, 0, 5}, {5, 0, 5}, {5, 0, 5}}).GetRoutePoint(3);
    expectNear(point.position, {5, 0, 5});
    expectNear(point.direction, {0, 0, 0});
}

TEST_F(CircuitTest, LengthClearedByACallerIsRecomputed) {
    auto& c = circuit(square);
    c.GetRoutePosition(0);
    // Zero means not yet known: the next query works the length out before wrapping, so -10 still
    // becomes 390.
    c.Length = 0;
    expectNear(c.GetRoutePosition(-10), c.GetRoutePosition(390));
    EXPECT_FLOAT_EQ(c.Length, 400);
}

TEST_F(CircuitTest, FewerThanTwoWaypointsHaveNoRoute) {
    // The single waypoint is counted but no points are cached, and a query throws rather than read
    // from an empty list.
    auto& c = circuit({{1, 2, 3}});
    EXPECT_EQ(c.numPoints, 1);
    EXPECT_TRUE(c.points.empty());
    EXPECT_THROW(c.GetRoutePoint(0), std::logic_error);
}

TEST_F(CircuitTest, MovingWaypointsLaterLeavesTheRoute) {
    auto& c = circuit(square, false);
    // The route keeps the positions it cached when the component was added, so moving a child
    // afterwards has no effect on it.
    c.object().child(1)->transform().setPosition({500, 0, 0});
    expectNear(c.GetRoutePosition(100), {100, 0, 0});
}

TEST_F(CircuitTest, AssignWaypointsCopiesTheChildrenInOrder) {
    auto& c = circuit(square);
    c.AssignWaypoints();
    ASSERT_EQ(c.waypointList.items.size(), 4u);
    EXPECT_EQ(c.waypointList.items[2].get(), c.object().child(2));
}

}  // namespace
