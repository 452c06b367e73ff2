#pragma once
// Polylines on the ground: length, a point and heading at a distance, trimming the ends, and the
// parallel line at a sideways offset (positive to the right of travel).
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"

using Polyline = std::vector<engine::Vector3>;

struct PolylinePoint {
    engine::Vector3 position;
    engine::Vector3 direction;  // horizontal, unit
};

float polylineLength(const Polyline& line);
PolylinePoint polylineAt(const Polyline& line, float distance);
// The part between start metres from the first point and end metres from the last.
Polyline trimPolyline(const Polyline& line, float start, float end);
Polyline reversedPolyline(Polyline line);
// Each point moved sideways; height gives the new y for a moved point (null keeps the old y).
Polyline offsetPolyline(const Polyline& line, float offset,
                        const std::function<float(engine::Vector3)>& height = nullptr);
// The horizontal right of a heading: right-hand traffic keeps to this side.
engine::Vector3 rightOf(engine::Vector3 direction);
