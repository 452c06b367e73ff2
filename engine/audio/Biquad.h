#pragma once
// The filter for shaping synthesised sounds: a biquad (low-pass, high-pass, band-pass) after the usual
// audio-cookbook formulas.
namespace engine {

class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, float frequencyHz, float q, float sampleRate) { set(kind, frequencyHz, q, sampleRate); }
    // Keeps the state, so a sweep can retune it while it runs.
    void set(Kind kind, float frequencyHz, float q, float sampleRate);
    float process(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

}  // namespace engine
