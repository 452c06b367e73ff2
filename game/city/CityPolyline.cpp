/*
 * Measures, cuts and shifts lines of ground points for streets, lanes and surfaces. Distances run
 * along the segments in three dimensions, while headings are flattened to the horizontal.
 * trimPolyline finds its cut ends through polylineAt, and offsetPolyline moves a point to the
 * right of a heading taken from its neighbours.
 */
#include "game/city/CityPolyline.h"

#include <algorithm>

using engine::Vector3;

namespace {
Vector3 flat(Vector3 v) { return engine::normalized(Vector3{v.x, 0, v.z}); }

Vector3 headingAt(const Polyline& line, std::size_t i) {
    const std::size_t a = i == 0 ? 0 : i - 1, b = std::min(line.size() - 1, i + 1);
    return flat(line[b] - line[a]);
}
}  // namespace

Vector3 rightOf(Vector3 direction) { return engine::normalized(engine::cross(Vector3::up(), flat(direction))); }

float polylineLength(const Polyline& line) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += engine::distance(line[i - 1], line[i]);
    return length;
}

PolylinePoint polylineAt(const Polyline& line, float distance) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float step = engine::distance(line[i - 1], line[i]);
        // The last segment takes whatever distance is left, and the clamp holds a negative or too
        // long distance at an end of the line.
        if (distance <= step || i + 1 == line.size()) {
            const float t = step > 0 ? std::clamp(distance / step, 0.0f, 1.0f) : 0;
            return {engine::lerp(line[i - 1], line[i], t), flat(line[i] - line[i - 1])};
        }
        distance -= step;
    }
    // Reached by a one-point line; an empty line has no front() to return.
    return {line.front(), Vector3::forward()};
}

Polyline trimPolyline(const Polyline& line, float start, float end) {
    const float length = polylineLength(line);
    const float stop = length - end;
    Polyline out{polylineAt(line, start).position};
    float travelled = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        travelled += engine::distance(line[i - 1], line[i]);
        // Drops points within half a metre of a cut, which would leave tiny segments there: a cut
        // at 9.8 m skips a point at 10 m.
        if (travelled > start + 0.5f && travelled < stop - 0.5f) out.push_back(line[i]);
    }
    out.push_back(polylineAt(line, stop).position);
    return out;
}

Polyline reversedPolyline(Polyline line) {
    std::reverse(line.begin(), line.end());
    return line;
}

Polyline offsetPolyline(const Polyline& line, float offset, const std::function<float(Vector3)>& height) {
    Polyline out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        Vector3 p = line[i] + rightOf(headingAt(line, i)) * offset;
        if (height) p.y = height(p);
        out.push_back(p);
    }
    return out;
}
