#pragma once
// Engine loops. Each engine character has four: low and high revs, on and off throttle. A car blends
// them by revs and throttle and pitches them from 1x (idle) to 6x (the limiter), so:
//  - every loop is built as one period of a repeating signal and band-limited in the frequency domain:
//    it joins its own start without a seam, and it holds nothing above a sixth of the output Nyquist
//    frequency, so even at 6x no partial folds back as a whistle;
//  - the high loops fire four times as often as the low ones, matching the 0.25 pitch ratio between the
//    layers, so the blend never beats between two engine speeds.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sounds {

enum class EngineLayer { Low, High };
enum class EngineThrottle { Accel, Decel };

struct EngineResonance {
    float hz;
    float decaySeconds;
    float gain;
};

struct EngineCharacter {
    std::string name;
    int cylinders;
    int cyclesPerLoop;  // engine cycles (two turns of the crank) in one low loop at 1x
    std::array<EngineResonance, 3> exhaust;
    float unevenFiring;       // spread of firing times between cylinders, in firing intervals
    float cylinderImbalance;  // spread of loudness between cylinders
    float roughness;          // spread of loudness from one firing to the next
    float breath;             // intake and mechanical noise
    std::uint32_t seed;
};

inline constexpr int kEngineLoopFrames = 65536;  // 1.37 s at 48 kHz

const std::vector<EngineCharacter>& engineCharacters();
// "Engine Sport Low Accel", "Engine Muscle High Decel", ...
std::string engineClipName(const EngineCharacter& character, EngineLayer layer, EngineThrottle throttle);
std::shared_ptr<engine::AudioClip> synthesiseEngineLoop(const EngineCharacter& character, EngineLayer layer,
                                                EngineThrottle throttle);

}  // namespace sounds
