#pragma once
// Loops without a seam. A buffer treated as one period of an endlessly repeating signal is filtered in
// the frequency domain, where every component is a whole number of cycles per period: the result joins
// its own start perfectly, whatever was in it. Sizes are powers of two.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Keeps only lowHz..highHz, with gentle tapers at both edges (a hard cut would ring).
std::vector<float> bandLimitLoop(const std::vector<float>& period, float sampleRate, float lowHz, float highHz);

// Noise that repeats after frames samples, its amplitude spectrum given by spectrum(hz), random phases.
std::vector<float> loopingNoise(int frames, float sampleRate, std::uint32_t seed,
                                const std::function<float(float hz)>& spectrum);

}  // namespace engine
