#pragma once
// Keeps the summed mix inside -1..1: a stereo-linked peak limiter (instant attack, slow release) brings
// peaks down to full scale without hard clipping, then a soft knee rounds what is left above 0.8 so that
// no sample ever reaches 1. Quiet material (below the knee, limiter idle) passes unchanged.
#include <cstddef>

namespace engine {

class SoftLimiter {
public:
    static constexpr float kKnee = 0.8f;

    explicit SoftLimiter(int sampleRate, float releaseSeconds = 0.15f);

    // Processes interleaved stereo in place.
    void process(float* stereo, int frames);

    // The soft knee alone: identity below kKnee, approaching but never reaching 1 above it.
    static float shape(float x);

private:
    float releaseCoefficient_;
    float gain_ = 1;
};

}  // namespace engine
