#pragma once
// Loudness shapes over time for synthesised notes and effects (times in seconds).
#include <algorithm>
#include <cmath>

namespace engine {

// A linear rise over attack, then an exponential fall with the given time constant.
inline float attackDecay(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Rise over attack, fall to the sustain level over decay, hold until the note's duration, then release.
inline float adsr(float t, float duration, float attack, float decay, float sustain, float release) {
    auto held = [&](float u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0f - (1.0f - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < 0) return 0;
    if (t < duration) return held(t);
    return held(duration) * std::max(0.0f, 1.0f - (t - duration) / release);
}

// A smooth 0..1 step between edge0 and edge1.
inline float smoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace engine
