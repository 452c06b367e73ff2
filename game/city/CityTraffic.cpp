/*
 * Turns streets and roundabouts into one-way lanes, and those into linked points for cars to
 * follow. planTraffic builds the lanes, spreads points along them, and then joins the end of a
 * lane to lanes that start at the connector it runs into. That order matters, as the joining reads
 * point indices and headings that placePoints must already have filled in. streetSetback and
 * streetLane also serve the surfaces and pickups, so a change there moves roads, markings and
 * coins as well.
 */
#include "game/city/CityTraffic.h"

#include <algorithm>
#include <cmath>

#include "game/city/CityPolyline.h"

using engine::Vector3;

namespace {
struct Lane {
    Polyline line;
    int from = 0, to = 0;  // connectors
    int street = 0;        // streets count from 0; each roundabout's ring has its own negative number
    int firstPoint = 0, lastPoint = 0;
};

// A plain junction is one connector; every arm of a roundabout is its own.
int connector(const CityLayout& layout, int node, int arm) {
    if (!layout.nodes[node].roundabout) return node;
    // Arm connectors follow the node numbers: with 100 nodes and four arms, arm 2 of node 7 is 100
    // + 28 + 2 = 130.
    return static_cast<int>(layout.nodes.size()) + node * kArms + arm;
}

float ringLaneRadius(const CityLayout& layout) { return (layout.ringInner() + layout.ringOuter()) * 0.5f; }

Polyline ringArc(const CityLayout& layout, const CityNode& node, int arm) {
    const float radius = ringLaneRadius(layout);
    // At this angle the arc stands laneOffset to the side of the arm's axis, in line with the
    // street lanes there. The 0.9 limit keeps asin in range when the radius is small.
    const float skip = std::asin(std::min(0.9f, layout.style->laneOffset() / radius));
    const float from = arm * 1.5707963f + skip, to = (arm + 1) * 1.5707963f - skip;
    Polyline arc;
    constexpr int kSteps = 8;
    for (int k = 0; k <= kSteps; ++k) {
        const float a = from + (to - from) * k / kSteps;
        Vector3 p = node.position + Vector3{std::cos(a), 0, std::sin(a)} * radius;
        p.y = layout.ground(p);
        arc.push_back(p);
    }
    return arc;
}

std::vector<Lane> lanes(const CityLayout& layout) {
    std::vector<Lane> out;
    for (std::size_t s = 0; s < layout.streets.size(); ++s) {
        const CityStreet& street = layout.streets[s];
        const int a = connector(layout, street.from, street.fromArm), b = connector(layout, street.to, street.toArm);
        out.push_back({streetLane(layout, street, true), a, b, static_cast<int>(s)});
        out.push_back({streetLane(layout, street, false), b, a, static_cast<int>(s)});
    }
    for (std::size_t n = 0; n < layout.nodes.size(); ++n) {
        const CityNode& node = layout.nodes[n];
        if (!node.roundabout) continue;
        for (int arm = 0; arm < kArms; ++arm)
            out.push_back({ringArc(layout, node, arm), connector(layout, static_cast<int>(n), arm),
                           connector(layout, static_cast<int>(n), (arm + 1) % kArms), -1 - static_cast<int>(n)});
    }
    return out;
}

void placePoints(Lane& lane, std::vector<TrafficPoint>& points) {
    const float length = polylineLength(lane.line);
    const int count = std::max(1, static_cast<int>(std::lround(length / kTrafficSpacing)));
    lane.firstPoint = static_cast<int>(points.size());
    for (int k = 0; k < count; ++k) {
        // Points sit in the middle of equal parts, so three points on 90 m are at 15, 45 and 75.
        const PolylinePoint p = polylineAt(lane.line, (k + 0.5f) * length / count);
        // points.size() is still this point's own index here, so adding 1 names the next one; the
        // last point keeps -1 until planTraffic links it.
        points.push_back({p.position, p.direction, k + 1 < count ? static_cast<int>(points.size()) + 1 : -1, -1});
    }
    lane.lastPoint = static_cast<int>(points.size()) - 1;
}

// The lanes a car may take from the end of `in`, the straightest first; back along the same street
// only when nothing else leaves the junction.
std::vector<const Lane*> choices(const Lane& in, const std::vector<Lane>& all, const std::vector<TrafficPoint>& points) {
    std::vector<const Lane*> onward, back;
    for (const auto& l : all)
        if (l.from == in.to) (l.street == in.street ? back : onward).push_back(&l);
    if (onward.empty()) return back;
    const Vector3 heading = points[in.lastPoint].direction;
    // The dot product is near 1 for straight on and near 0 for a right-angle turn; equal turns
    // keep the order of the lane list, so the plan is repeatable.
    std::stable_sort(onward.begin(), onward.end(), [&](const Lane* x, const Lane* y) {
        return engine::dot(heading, points[x->firstPoint].direction) > engine::dot(heading, points[y->firstPoint].direction);
    });
    return onward;
}
}  // namespace

float streetSetback(const CityLayout& layout, int node) {
    if (!layout.nodes[node].roundabout) return layout.style->roadWidth * 0.5f;
    const float r = layout.ringOuter(), half = layout.style->roadWidth * 0.5f;
    // The distance at which the road's edges cross the ring's outer circle: radius 13 and half
    // width 5 give 12.
    return std::sqrt(r * r - half * half);
}

Polyline streetLane(const CityLayout& layout, const CityStreet& street, bool forward) {
    constexpr float kClearOfJunction = 2;
    Polyline line = trimPolyline(street.centre, streetSetback(layout, street.from) + kClearOfJunction,
                                 streetSetback(layout, street.to) + kClearOfJunction);
    // Reversing comes after trimming, as the setbacks belong to the street's from and to ends, and
    // before the offset, so that both directions keep to their own right.
    if (!forward) line = reversedPolyline(std::move(line));
    const bool onGround = street.kind != StreetKind::Bridge;
    return offsetPolyline(line, layout.style->laneOffset(), [&](Vector3 p) { return onGround ? layout.ground(p) : p.y; });
}

std::vector<TrafficPoint> planTraffic(const CityLayout& layout) {
    std::vector<Lane> all = lanes(layout);
    std::vector<TrafficPoint> points;
    for (auto& lane : all) placePoints(lane, points);
    std::vector<int> turnCounter(layout.nodes.size() * (kArms + 1), 0);
    for (const auto& lane : all) {
        const auto options = choices(lane, all, points);
        if (options.empty()) continue;
        TrafficPoint& last = points[lane.lastPoint];
        last.next1 = options[0]->firstPoint;
        if (options.size() < 2) continue;
        // Alternate the second way between the turns, so every lane leaving a junction is used.
        int& counter = turnCounter[lane.to];
        // options[0] is already next1, so with three options the lanes arriving at this connector
        // get 1, 2, 1 and so on in turn.
        last.next2 = options[1 + counter++ % (options.size() - 1)]->firstPoint;
    }
    return points;
}
