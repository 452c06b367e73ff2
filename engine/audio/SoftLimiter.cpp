/*
 * Scales both channels by one gain, which follows the louder of them, then bends what still
 * exceeds the knee. The gain persists between calls, so consecutive blocks must go through the
 * same object in order. shape keeps no state and can be used alone.
 */
#include "engine/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoftLimiter::SoftLimiter(int sampleRate, float releaseSeconds)
    : releaseCoefficient_(1.0f - std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

float SoftLimiter::shape(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kKnee) return x;
    const float headroom = 1.0f - kKnee;
    const float shaped = kKnee + headroom * std::tanh((magnitude - kKnee) / headroom);
    // tanh reaches 1 in float for large arguments; stay strictly inside the range.
    return std::copysign(std::min(shaped, 0.99999f), x);
}

void SoftLimiter::process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        const float allowed = peak > 1.0f ? 1.0f / peak : 1.0f;
        // A frame of peak 2 drops the gain to 0.5 at once; afterwards it climbs back by a fixed
        // fraction of the remaining distance to 1.
        gain_ = std::min(allowed, gain_ + (1.0f - gain_) * releaseCoefficient_);
        left = shape(left * gain_);
        right = shape(right * gain_);
    }
}

}  // namespace engine
