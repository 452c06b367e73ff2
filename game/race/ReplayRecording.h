#pragma once
// The whole race as the replay plays it back: every car's samples (pose, wheel steer and spin,
// brake light, nitro) 20 times a second of race time, from the start signal on.
#include <string>
#include <vector>

#include "game/race/GhostSample.h"

struct ReplayCar {
    std::string name;         // the racer, as its car object is named
    std::string carTemplate;  // the car it drives, for its wheels at rest
    std::vector<GhostSample> samples;

    GhostSample at(float t) const { return sampleAt(samples, t); }
};

struct ReplayRecording {
    std::vector<ReplayCar> cars;

    // Seconds from the start signal to the last sample.
    float length() const;
    // The memory the samples hold.
    std::size_t bytes() const;
};
