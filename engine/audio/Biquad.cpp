/*
 * Computes the coefficients of a second-order filter from its corner or centre frequency and q,
 * leaving the running state alone. The q divides, so it must be above zero.
 */
#include "engine/audio/Biquad.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Biquad::set(Kind kind, float frequencyHz, float q, float sampleRate) {
    // Stays below half the sample rate, where sin(omega) is still positive: at 48 kHz the ceiling
    // is 21600 Hz.
    const float frequency = std::clamp(frequencyHz, 10.0f, 0.45f * sampleRate);
    const float omega = 2.0f * static_cast<float>(M_PI) * frequency / sampleRate;
    const float alpha = std::sin(omega) / (2.0f * q);
    const float cosine = std::cos(omega);
    const float a0 = 1.0f + alpha;
    float b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
        case Kind::LowPass:
            b0 = b2 = (1.0f - cosine) / 2.0f;
            b1 = 1.0f - cosine;
            break;
        case Kind::HighPass:
            b0 = b2 = (1.0f + cosine) / 2.0f;
            b1 = -(1.0f + cosine);
            break;
        case Kind::BandPass:  // peak gain 1 at the centre
            b0 = alpha;
            b2 = -alpha;
            break;
    }
    // Dividing by a0 here spares process() a division per sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0f * cosine / a0;
    a2_ = (1.0f - alpha) / a0;
}

}  // namespace engine
