/*
 * Records a car as timed samples and turns a list of samples back into a pose at a given time.
 * sampleCar() reads the scene object and controller, while sampleAt() searches the list and blends
 * the two neighbours it finds.
 */
#include "game/race/GhostSample.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Wheel.h"
#include "game/vehicle/Vel_CarController.h"

namespace {
// The shortest way round between two angles in degrees.
float lerpAngle(float a, float b, float t) {
    // The remainder lies between -180 and 180, so 350 to 10 is a turn of 20 and halfway gives 360.
    // The result is not wrapped.
    const float turn = std::remainder(b - a, 360.0f);
    return a + turn * t;
}
}  // namespace

GhostSample sampleCar(const engine::SceneObject& car, const Vel_CarController* controller, float t) {
    GhostSample s;
    s.time = t;
    s.position = car.transform().position();
    s.rotation = car.transform().rotation();
    if (!controller) return s;
    for (std::size_t w = 0; w < s.spin.size(); ++w)
        if (const engine::Wheel* wheel = controller->m_WheelColliders[w].get()) s.spin[w] = wheel->spinAngle();
    if (const engine::Wheel* front = controller->m_WheelColliders[0].get()) s.steer = front->steerAngle;
    s.brake = controller->BrakeInput > 0;
    s.nitro = controller->nitroOn;
    return s;
}

GhostSample sampleAt(const std::vector<GhostSample>& samples, float t) {
    if (samples.empty()) return {};
    const auto after = std::lower_bound(samples.begin(), samples.end(), t,
                                        [](const GhostSample& s, float time) { return s.time < time; });
    // Times outside the recording hold its first or last sample, whose own time is returned
    // instead of t.
    if (after == samples.begin()) return samples.front();
    if (after == samples.end()) return samples.back();
    const GhostSample& a = *(after - 1);
    const GhostSample& b = *after;
    const float span = b.time - a.time;
    // For samples at 1.00 and 1.05, t = 1.02 gives k = 0.4.
    const float k = span > 0 ? (t - a.time) / span : 1.0f;
    GhostSample s;
    s.time = t;
    s.position = engine::lerpUnclamped(a.position, b.position, k);
    s.rotation = engine::slerp(a.rotation, b.rotation, k);
    s.steer = a.steer + (b.steer - a.steer) * k;
    for (std::size_t w = 0; w < s.spin.size(); ++w) s.spin[w] = lerpAngle(a.spin[w], b.spin[w], k);
    // On/off states cannot be blended, so the nearer sample decides; at exactly 0.5 the later one
    // does.
    const GhostSample& nearer = k < 0.5f ? a : b;
    s.brake = nearer.brake;
    s.nitro = nearer.nitro;
    return s;
}
