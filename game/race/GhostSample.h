#pragma once
// One moment of a car as the ghost lap and the race replay record it: its pose, the front wheels'
// steer, each wheel's spin, the brake light and nitro. Taken 20 times a second, played back
// interpolated between the samples around the moment asked for.
#include <array>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}
class Vel_CarController;

struct GhostSample {
    static constexpr float kInterval = 0.05f;  // 20 samples a second

    float time = 0;  // seconds since the recording began
    engine::Vector3 position;
    engine::Quaternion rotation;
    float steer = 0;                    // degrees, the front wheels' steer angle
    std::array<float, 4> spin{};        // degrees, each wheel's roll angle
    bool brake = false;
    bool nitro = false;
};

// The car now, at recording time t. Without a controller only the pose is taken.
GhostSample sampleCar(const engine::SceneObject& car, const Vel_CarController* controller, float t);

// The pose at time t, interpolated between the samples around it (in time order); clamped to them.
GhostSample sampleAt(const std::vector<GhostSample>& samples, float t);

// When the next sample is due. Physics steps (50 a second) do not fall on the 20 Hz grid: half a
// step of slack takes a sample on the step nearest each grid time, every second or third step.
class SampleSchedule {
public:
    bool due(float t, float step) const { return t + 0.5f * step >= next_; }
    void taken() { next_ += GhostSample::kInterval; }
    void restart() { next_ = 0; }

private:
    float next_ = 0;
};
