/*
 * Decides whether a car at a given position should run in full detail. wantsFullDetail has look()
 * record the two viewpoints, the spawn centre and the main camera, then tests the car against them
 * with near(). The viewpoints are read once per fixed time, so the cars asking within one physics
 * step are judged from the same places.
 */
#include "game/traffic/TrafficDetail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "game/traffic/TriggerCreateCarTraffic.h"

namespace traffic {
namespace {
// The widest screen the game is laid out for (2340 x 1080): a car anywhere in its picture, or a
// little outside it (half a car's length at the near distance), counts as seen.
constexpr float kWidestAspect = 2340.0f / 1080.0f;
constexpr float kSeenMarginDegrees = 10;

// The cone reaches the picture's corner, not just its edge. For a 60 degree field of view, tan 30
// = 0.577 times 2.386 gives 1.378, an angle of 54 degrees; the margin makes it 64, with a cosine
// of about 0.44.
float seenCosine(const engine::Camera& camera) {
    const float halfHeight = std::tan(camera.fieldOfView * 0.5f * engine::kDeg2Rad);
    const float halfDiagonal = std::atan(halfHeight * std::sqrt(1 + kWidestAspect * kWidestAspect)) * engine::kRad2Deg;
    return std::cos(std::min(180.0f, halfDiagonal + kSeenMarginDegrees) * engine::kDeg2Rad);
}
}  // namespace

void TrafficDetail::look() {
    const double now = scene_.engine().time().fixedTime();
    // An empty lookedAt_ equals no time, so the first call looks.
    if (lookedAt_ == now) return;
    lookedAt_ = now;
    player_.reset();
    camera_.reset();
    const auto centres = scene_.findComponents<TriggerCreateCarTraffic>();
    // The player keeps the default seenCosine of 2, which no direction reaches, so only the near
    // distance counts here.
    if (!centres.empty()) player_ = Viewer{centres.front()->transform().position(), {}};
    if (const engine::Camera* camera = engine::Camera::main(scene_)) {
        const engine::Transform& t = camera->transform();
        camera_ = Viewer{t.position(), t.forward(), seenCosine(*camera)};
    }
}

bool TrafficDetail::near(const Viewer& viewer, engine::Vector3 carPosition, float margin) const {
    const engine::Vector3 offset = carPosition - viewer.position;
    const float distance = offset.length();
    if (distance < kNearDistance + margin) return true;
    // The dot product is distance times the cosine of the angle off the axis, so no division is
    // needed.
    return distance < kSeenDistance + margin && engine::dot(offset, viewer.forward) > viewer.seenCosine * distance;
}

bool TrafficDetail::wantsFullDetail(engine::Vector3 carPosition, bool hasFullDetail) {
    look();
    if (!player_) return true;
    // A car gains full detail under 70 from a viewer and loses it at 90; in the camera's view the
    // limits are 150 and 170.
    const float margin = hasFullDetail ? kMargin : 0;
    return near(*player_, carPosition, margin) || (camera_ && near(*camera_, carPosition, margin));
}

}  // namespace traffic
