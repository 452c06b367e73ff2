#pragma once
// Deterministic white noise: the same seed gives the same sound on every machine and every run.
#include <cstdint>

namespace engine {

class SynthNoise {
public:
    explicit SynthNoise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    // Uniform in -1..1.
    float next() { return static_cast<float>(nextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
    // Uniform in 0..1.
    float unit() { return static_cast<float>(nextBits() >> 8) * (1.0f / 16777216.0f); }
    // Uniform integer in 0..count-1.
    int below(int count) { return static_cast<int>(unit() * static_cast<float>(count)) % count; }

private:
    std::uint32_t nextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    std::uint32_t state_;
};

}  // namespace engine
