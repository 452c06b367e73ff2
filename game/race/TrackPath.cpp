/*
 * Samples a closed curve into sections once, in the constructor, and answers later queries from
 * that list. Queries by distance go through at(), which wraps and interpolates; queries by
 * position go through nearest(), which snaps to a section centre. Both rely on distances that rise
 * along the list and on the closing copy of the first section.
 */
#include "game/race/TrackPath.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RoadStrip.h"

using engine::Vector3;

namespace {
Vector3 level(Vector3 v) { return engine::normalized(Vector3{v.x, 0, v.z}); }
// Height is ignored so that a point on the ground still matches a raised stretch of track above
// it.
float horizontalDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

TrackPath::TrackPath(const std::vector<Vector3>& controlPoints, float spacing) {
    const auto samples = engine::sampleCurve(controlPoints, true, spacing);
    const std::size_t n = samples.size();
    float travelled = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 next = samples[(i + 1) % n];
        const Vector3 prev = samples[(i + n - 1) % n];
        // The direction runs from the previous sample to the next, wrapping at the ends, so
        // headings stay smooth across the start. Adding n before subtracting 1 avoids unsigned
        // underflow at i = 0.
        const Vector3 forward = engine::normalized(next - prev);
        if (i > 0) travelled += engine::distance(samples[i - 1], samples[i]);
        sections_.push_back({samples[i], forward, engine::cross(Vector3::up(), level(forward)), travelled});
    }
    // The copy gives the last stretch back to the start an end to interpolate towards, and its
    // distance is what length() returns. The curve must yield at least one sample for front() to
    // be valid.
    TrackSection closing = sections_.front();
    closing.distance = travelled + engine::distance(samples[n - 1], samples[0]);
    sections_.push_back(closing);
}

TrackSection TrackPath::at(float distance) const {
    // Using floor wraps negative distances too: on a 100 m loop, -15 becomes 85. The length must
    // be above zero.
    const float d = distance - length() * std::floor(distance / length());
    auto after = std::lower_bound(sections_.begin(), sections_.end(), d,
                                  [](const TrackSection& s, float value) { return s.distance < value; });
    if (after == sections_.begin()) return *after;
    if (after == sections_.end()) return sections_.back();
    const TrackSection& a = *(after - 1);
    const TrackSection& b = *after;
    // The lower limit on the divisor prevents a division by zero when two sections coincide.
    const float t = (d - a.distance) / std::max(b.distance - a.distance, 1e-4f);
    return {engine::lerp(a.centre, b.centre, t), engine::normalized(engine::lerp(a.forward, b.forward, t)),
            engine::normalized(engine::lerp(a.side, b.side, t)), d};
}

engine::Quaternion TrackPath::facing(float distance) const { return engine::Quaternion::lookRotation(at(distance).forward); }

std::size_t TrackPath::nearest(Vector3 p) const {
    std::size_t best = 0;
    float bestDistance = horizontalDistance(p, sections_[0].centre);
    // The closing copy is left out, so a point at the start line reports distance 0 and not the
    // full length. Ties keep the earlier section.
    for (std::size_t i = 1; i + 1 < sections_.size(); ++i)
        if (float d = horizontalDistance(p, sections_[i].centre); d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    return best;
}

float TrackPath::clearance(Vector3 p) const { return horizontalDistance(p, sections_[nearest(p)].centre); }
float TrackPath::heightNear(Vector3 p) const { return sections_[nearest(p)].centre.y; }
float TrackPath::distanceOf(Vector3 p) const { return sections_[nearest(p)].distance; }

float TrackPath::turnAhead(float distance, float window) const {
    // Levelling both headings means that a crest or dip does not count as a turn.
    return engine::angle(level(at(distance).forward), level(at(distance + window).forward));
}

float TrackPath::insideSign() const {
    // Twice the signed area seen from above; with X right and Z forward a clockwise loop is negative.
    float area = 0;
    for (std::size_t i = 0; i + 1 < sections_.size(); ++i) {
        const Vector3 a = sections_[i].centre, b = sections_[i + 1].centre;
        // The clockwise unit square (0,0), (0,1), (1,1), (1,0) in x and z sums to -2, which gives
        // +1.
        area += a.x * b.z - b.x * a.z;
    }
    return area < 0 ? 1.0f : -1.0f;
}
