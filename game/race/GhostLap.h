#pragma once
// One recorded lap of the player's car: its pose 20 times a second, what the ghost car needs to
// look like it (wheel steer and spin, brake light, nitro) and the lap clock at every waypoint.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/race/GhostSample.h"

struct GhostLap {
    static constexpr float kSampleInterval = GhostSample::kInterval;

    std::string track;
    std::string car;
    float lapTime = 0;
    std::vector<float> splits;  // lap clock at waypoint 1, 2, ...; the last one ends the lap
    std::vector<GhostSample> samples;

    // The pose at lap time t, interpolated between the samples around it; clamped to the lap.
    GhostSample at(float t) const { return sampleAt(samples, t); }
};

// A file that is not a ghost lap of ours (damaged, truncated, another program's, a later version).
struct BadGhostLap : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws BadGhostLap unless the lap can be played: samples in time order, a positive lap time.
void checkGhostLap(const GhostLap& lap);

// The stored form: a fixed header with a format version, then little-endian fields.
std::string encodeGhostLap(const GhostLap& lap);
// Throws BadGhostLap with what is wrong.
GhostLap decodeGhostLap(const std::string& bytes);
