#pragma once
// The centre line of a closed race track: a smooth curve through a few control points, cut into
// cross-sections about `spacing` metres apart, each with its level sideways axis (to the right of
// travel) and its distance from the start (control point 0).
#include <cstddef>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

struct TrackSection {
    engine::Vector3 centre;
    engine::Vector3 forward;  // unit, along travel (climbs and dips included)
    engine::Vector3 side;     // unit, level, to the right of travel
    float distance = 0;
};

class TrackPath {
public:
    TrackPath(const std::vector<engine::Vector3>& controlPoints, float spacing);

    // Every section, and a last one that repeats the first at the full length.
    const std::vector<TrackSection>& sections() const { return sections_; }
    float length() const { return sections_.back().distance; }
    // The section at any distance (wrapped), interpolated between its neighbours.
    TrackSection at(float distance) const;
    engine::Quaternion facing(float distance) const;
    // Horizontal distance from p to the nearest section centre.
    float clearance(engine::Vector3 p) const;
    // The height of the nearest section centre.
    float heightNear(engine::Vector3 p) const;
    // Degrees the heading turns over the `window` metres that start at distance.
    float turnAhead(float distance, float window) const;
    // The distance of the section nearest to p.
    float distanceOf(engine::Vector3 p) const;
    // Sign of the inside of the loop: +1 when the loop turns right (clockwise from above).
    float insideSign() const;

private:
    std::size_t nearest(engine::Vector3 p) const;
    std::vector<TrackSection> sections_;
};
