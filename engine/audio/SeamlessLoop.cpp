/*
 * Shapes one period of sound as frequency bins and transforms it back to samples. bandLimitLoop
 * takes its bins from an existing buffer, while loopingNoise fills them from a seeded generator.
 * Both treat bins k and n - k as a mirrored pair, so the inverse transform gives a real signal.
 */
#include "engine/audio/SeamlessLoop.h"

#include <cmath>
#include <complex>

#include "engine/audio/Fft.h"
#include "engine/audio/SynthEnvelope.h"
#include "engine/audio/SynthNoise.h"

namespace engine {

namespace {
std::vector<float> realPart(const std::vector<std::complex<float>>& bins) {
    std::vector<float> out(bins.size());
    for (std::size_t i = 0; i < bins.size(); ++i) out[i] = bins[i].real();
    return out;
}
}  // namespace

std::vector<float> bandLimitLoop(const std::vector<float>& period, float sampleRate, float lowHz, float highHz) {
    std::vector<std::complex<float>> bins(period.begin(), period.end());
    fft(bins, false);
    const std::size_t n = bins.size();
    const float binHz = sampleRate / static_cast<float>(n);
    for (std::size_t k = 0; k <= n / 2; ++k) {
        const float hz = static_cast<float>(k) * binHz;
        // With lowHz 200 and highHz 1000 the gain is 0 up to 100 Hz, 1 from 200 to 800 and 0 again
        // from 1000.
        const float gain = smoothStep(lowHz * 0.5f, lowHz, hz) * (1.0f - smoothStep(highHz * 0.8f, highHz, hz));
        bins[k] *= gain;
        // Bins 0 and n / 2 are their own mirrors: n - 0 lies past the end, and the middle bin
        // would be scaled twice.
        if (k != 0 && k != n / 2) bins[n - k] *= gain;
    }
    fft(bins, true);
    return realPart(bins);
}

std::vector<float> loopingNoise(int frames, float sampleRate, std::uint32_t seed,
                                const std::function<float(float hz)>& spectrum) {
    const auto n = static_cast<std::size_t>(frames);
    std::vector<std::complex<float>> bins(n);
    SynthNoise noise(seed);
    const float binHz = sampleRate / static_cast<float>(n);
    // Bin 0 stays zero, so the loop has no constant offset.
    for (std::size_t k = 1; k < n / 2; ++k) {
        const float amplitude = spectrum(static_cast<float>(k) * binHz);
        // Rayleigh-distributed magnitudes make it sound like noise rather than a comb of tones.
        const float magnitude = amplitude * std::sqrt(-2.0f * std::log(1e-6f + noise.unit()));
        bins[k] = std::polar(magnitude, 2.0f * static_cast<float>(M_PI) * noise.unit());
        bins[n - k] = std::conj(bins[k]);
    }
    fft(bins, true);
    return realPart(bins);
}

}  // namespace engine
