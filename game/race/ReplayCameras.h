#pragma once
// Where the replay's camera stands. The chase view rides behind and above the car, turned with its
// heading only (not its pitch or roll, which would shake the picture). The trackside view stands
// at one of a few posts beside the circuit, at waypoints spread round it; the post in use is the
// one nearest the car along the circuit, so the picture cuts halfway between two posts.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/race/GhostSample.h"

struct CameraPose {
    engine::Vector3 position;
    engine::Quaternion rotation;
    float fieldOfView = 60;
};

struct TracksidePost {
    int waypoint = 0;  // index of the waypoint it stands beside
    engine::Vector3 position;
};

class ReplayCameras {
public:
    static constexpr int kMostPosts = 8;

    // The circuit's waypoints in driving order.
    explicit ReplayCameras(std::vector<engine::Vector3> waypoints);

    static CameraPose chase(const GhostSample& car);
    CameraPose trackside(const GhostSample& car) const;
    // The post the trackside view uses for a car there.
    int postFor(engine::Vector3 car) const;
    const std::vector<TracksidePost>& posts() const { return posts_; }

private:
    int nearestWaypoint(engine::Vector3 at) const;

    std::vector<engine::Vector3> waypoints_;
    std::vector<TracksidePost> posts_;
};
