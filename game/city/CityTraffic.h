#pragma once
// The traffic network of a city: points along every lane in driving order (right-hand traffic),
// each naming the next one, or two at a fork. Lanes run along both sides of every street and one
// way round every roundabout; at a junction a lane's last point leads into the lanes leaving it,
// straight on first, never back the way it came while there is another way.
#include <vector>

#include "engine/math/Vector3.h"
#include "game/city/CityLayout.h"
#include "game/city/CityPolyline.h"

struct TrafficPoint {
    engine::Vector3 position;   // on the road surface
    engine::Vector3 direction;  // of travel
    int next1 = -1, next2 = -1; // next2 >= 0 makes the point a fork
};

constexpr float kTrafficSpacing = 20;

std::vector<TrafficPoint> planTraffic(const CityLayout& layout);
// Where a street's road surface begins, measured from its end node.
float streetSetback(const CityLayout& layout, int node);
// The lane of a street in its own direction (forward) or the other way, trimmed to the junctions.
Polyline streetLane(const CityLayout& layout, const CityStreet& street, bool forward);
