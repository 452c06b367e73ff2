#pragma once
// A phase-accumulating oscillator with band-limited saw and square (polyBLEP), so that bright synth
// tones do not alias into harsh whistles.
#include <cmath>

namespace engine {

class SynthOscillator {
public:
    SynthOscillator(float frequencyHz, float sampleRate, float phase = 0)
        : phase_(phase), increment_(frequencyHz / sampleRate) {}

    void setFrequency(float frequencyHz, float sampleRate) { increment_ = frequencyHz / sampleRate; }

    float sine() { return advance(std::sin(2.0f * static_cast<float>(M_PI) * phase_)); }
    float saw() { return advance(2.0f * phase_ - 1.0f - blep(phase_)); }
    float square() {
        float value = phase_ < 0.5f ? 1.0f : -1.0f;
        value += blep(phase_);
        value -= blep(std::fmod(phase_ + 0.5f, 1.0f));
        return advance(value);
    }
    float triangle() { return advance(1.0f - 4.0f * std::fabs(phase_ - 0.5f)); }

private:
    float advance(float value) {
        phase_ += increment_;
        if (phase_ >= 1.0f) phase_ -= 1.0f;
        return value;
    }
    // The correction that rounds off a jump at phase 0 over one sample on either side.
    float blep(float t) const {
        const float dt = increment_;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0f;
        }
        if (t > 1.0f - dt) {
            t = (t - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }

    float phase_;
    float increment_;
};

}  // namespace engine
