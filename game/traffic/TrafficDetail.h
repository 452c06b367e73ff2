#pragma once
// Which traffic cars run on their wheels: those the player could touch (near whatever the player
// controls, where the traffic spawn centre rides) or see up close (near the main camera and in
// front of it). The others glide along their lanes (DistantDrive), which costs a fraction of the
// physics. Only a scene with a spawn centre (free drive) has far cars: elsewhere every car drives
// in full.
#include <optional>

#include "engine/core/SceneService.h"
#include "engine/math/Vector3.h"

namespace engine {
class Scene;
}

namespace traffic {

class TrafficDetail : public engine::SceneService {
public:
    // Full detail within this distance of the player or the camera, and within kSeenDistance of the
    // camera when in its view; a car in full detail keeps it until kMargin beyond, so one on the
    // edge does not switch back and forth.
    static constexpr float kNearDistance = 70;
    static constexpr float kSeenDistance = 150;
    static constexpr float kMargin = 20;

    explicit TrafficDetail(engine::Scene& scene) : scene_(scene) {}

    bool wantsFullDetail(engine::Vector3 carPosition, bool hasFullDetail);

private:
    struct Viewer {
        engine::Vector3 position;
        // The camera's view: its forward axis and the cosine of the widest angle it sees off it.
        engine::Vector3 forward;
        float seenCosine = 2;  // sees nothing
    };
    void look();
    bool near(const Viewer& viewer, engine::Vector3 carPosition, float margin) const;

    engine::Scene& scene_;
    std::optional<double> lookedAt_;
    std::optional<Viewer> player_;
    std::optional<Viewer> camera_;
};

}  // namespace traffic
