#pragma once
// Listening by numbers: level, brightness, loop seams and band limits of a clip, and WAV export.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Fft.h"

namespace engine::test {

// One channel (or the mono sum) of a clip.
inline std::vector<float> channelOf(const AudioClip& clip, int channel) {
    std::vector<float> out(static_cast<std::size_t>(clip.frames()));
    for (int i = 0; i < clip.frames(); ++i) out[static_cast<std::size_t>(i)] = clip.sample(i, std::min(channel, clip.channels() - 1));
    return out;
}

inline float rmsOf(const std::vector<float>& x) {
    double sum = 0;
    for (float v : x) sum += double(v) * v;
    return x.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(x.size())));
}

inline float peakOf(const std::vector<float>& x) {
    float p = 0;
    for (float v : x) p = std::max(p, std::fabs(v));
    return p;
}

// Power spectrum of the first power-of-two stretch (up to 2^16 samples), Hann-windowed.
inline std::vector<float> powerSpectrum(const std::vector<float>& x) {
    std::size_t n = 1;
    while (n * 2 <= std::min<std::size_t>(x.size(), 1 << 16)) n *= 2;
    std::vector<std::complex<float>> bins(n);
    for (std::size_t i = 0; i < n; ++i)
        bins[i] = x[i] * (0.5f - 0.5f * std::cos(2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n)));
    fft(bins, false);
    std::vector<float> power(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k) power[k] = std::norm(bins[k]);
    return power;
}

inline float spectralCentroidHz(const std::vector<float>& x, float rate) {
    const std::vector<float> power = powerSpectrum(x);
    double weighted = 0, total = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        weighted += double(power[k]) * static_cast<double>(k);
        total += power[k];
    }
    const double binHz = rate / (2.0 * static_cast<double>(power.size()));
    return total > 0 ? static_cast<float>(weighted / total * binHz) : 0.0f;
}

// Share of the power above the given frequency.
inline float powerAbove(const std::vector<float>& x, float rate, float hz) {
    const std::vector<float> power = powerSpectrum(x);
    const double binHz = rate / (2.0 * static_cast<double>(power.size()));
    double above = 0, total = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        total += power[k];
        if (static_cast<double>(k) * binHz > hz) above += power[k];
    }
    return total > 0 ? static_cast<float>(above / total) : 0.0f;
}

// The jump from the last sample back to the first, against the typical step between neighbours:
// around 1 for a seamless loop, far more for a click.
inline float seamJumpRatio(const std::vector<float>& x) {
    double sum = 0;
    for (std::size_t i = 1; i < x.size(); ++i) sum += double(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    const double typical = std::sqrt(sum / static_cast<double>(x.size() - 1));
    return typical > 0 ? static_cast<float>(std::fabs(x.front() - x.back()) / typical) : 0.0f;
}

// 16-bit PCM WAV.
inline void writeWav(const AudioClip& clip, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto channels = static_cast<std::uint32_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
    out.write("RIFF", 4);
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    for (float s : clip.samples()) put(static_cast<std::uint32_t>(static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f)), 2);
}

}  // namespace engine::test
