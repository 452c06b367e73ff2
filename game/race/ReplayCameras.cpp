/*
 * Works out camera poses for the replay from a car sample. The constructor places the posts once
 * from the waypoints; trackside() then picks a post with postFor() and aims from it at the car.
 * chase() needs no circuit and also serves as the fallback when there are no posts.
 */
#include "game/race/ReplayCameras.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kChaseBack = 7.5f;
constexpr float kChaseUp = 2.8f;
constexpr float kLookAtHeight = 0.9f;
constexpr float kPostAside = 16;  // beyond the road's edge and its barrier
constexpr float kPostUp = 9;
// The trackside view narrows its field of view with distance, so a far car still fills the picture.
constexpr float kFramedWidth = 14;
constexpr float kNarrowest = 8;
constexpr float kWidest = 60;

Vector3 flat(Vector3 v) { return {v.x, 0, v.z}; }

Quaternion lookingAt(Vector3 from, Vector3 target) {
    const Vector3 direction = target - from;
    // Two points that almost coincide give no direction to normalise, so the camera keeps the
    // identity rotation.
    return engine::length(direction) > 1e-4f ? Quaternion::lookRotation(direction.normalized()) : Quaternion{};
}
}  // namespace

ReplayCameras::ReplayCameras(std::vector<Vector3> waypoints) : waypoints_(std::move(waypoints)) {
    const int count = static_cast<int>(waypoints_.size());
    const int posts = std::min(kMostPosts, count);
    for (int p = 0; p < posts; ++p) {
        // Spreads the posts evenly by index: 20 waypoints and 8 posts give waypoints 0, 2, 5, 7,
        // 10, 12, 15 and 17.
        const int w = p * count / posts;
        const Vector3 along = flat(waypoints_[(w + 1) % count] - waypoints_[w]);
        // The cross product with up is level and square to the road: driving along +z gives +x.
        // Waypoints at the same spot have no direction, so +x is used.
        const Vector3 aside =
            engine::length(along) > 1e-4f ? engine::cross(Vector3::up(), along).normalized() : Vector3{1, 0, 0};
        posts_.push_back({w, waypoints_[w] + aside * kPostAside + Vector3::up() * kPostUp});
    }
}

CameraPose ReplayCameras::chase(const GhostSample& car) {
    Vector3 heading = flat(car.rotation * Vector3::forward());
    // A car pointing straight up or down has no level heading, so the world's forward stands in.
    heading = engine::length(heading) > 1e-4f ? heading.normalized() : Vector3::forward();
    const Vector3 at = car.position - heading * kChaseBack + Vector3::up() * kChaseUp;
    return {at, lookingAt(at, car.position + Vector3::up() * kLookAtHeight)};
}

int ReplayCameras::nearestWaypoint(Vector3 at) const {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int w = 0; w < static_cast<int>(waypoints_.size()); ++w) {
        const float d = engine::distance(waypoints_[w], at);
        if (d < best) best = d, nearest = w;
    }
    return nearest;
}

int ReplayCameras::postFor(Vector3 car) const {
    if (posts_.empty()) return -1;
    const int count = static_cast<int>(waypoints_.size());
    const int w = nearestWaypoint(car);
    int nearest = 0;
    // The way round is at most half of count, so the first post beats this start value. On a tie
    // the earlier post stays.
    int best = count;
    for (int p = 0; p < static_cast<int>(posts_.size()); ++p) {
        // Waypoints apart along the circuit, either way round the lap.
        const int apart = std::abs(posts_[p].waypoint - w);
        // With 20 waypoints, a car at 19 and a post at 0 are 19 apart by index but only 1 apart
        // across the start of the lap.
        const int along = std::min(apart, count - apart);
        if (along < best) best = along, nearest = p;
    }
    return nearest;
}

CameraPose ReplayCameras::trackside(const GhostSample& car) const {
    const int post = postFor(car.position);
    if (post < 0) return chase(car);
    const Vector3 from = posts_[post].position;
    const Vector3 target = car.position + Vector3::up() * kLookAtHeight;
    const float distance = std::max(1.0f, engine::distance(from, target));
    // The angle that fits kFramedWidth at this distance: about 16 degrees at 50 units. The clamp
    // holds it at 60 nearer than about 12 units and at 8 beyond about 100. The minimum distance of
    // 1 avoids dividing by zero.
    const float fov = 2 * std::atan(0.5f * kFramedWidth / distance) * 180.0f / 3.14159265f;
    return {from, lookingAt(from, target), std::clamp(fov, kNarrowest, kWidest)};
}
