/*
 * Sets the level of raw sample buffers in place, fades their ends and moves them into a clip.
 */
#include "engine/audio/ClipFinishing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}
void scale(std::vector<float>& samples, float factor) {
    for (float& s : samples) s *= factor;
}
}  // namespace

void normalisePeak(std::vector<float>& samples, float peak) {
    const float current = peakOf(samples);
    if (current > 0) scale(samples, peak / current);
}

void normaliseRms(std::vector<float>& samples, float rms, float maxPeak) {
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    // Covers silence and an empty buffer alike, so neither division below meets a zero.
    if (sum <= 0) return;
    const auto current = static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    scale(samples, rms / current);
    // The peak limit wins over the level: if scaling to 0.2 leaves a peak of 1.9, halving it to
    // 0.95 also halves the level to 0.1.
    if (peakOf(samples) > maxPeak) normalisePeak(samples, maxPeak);
}

void fadeEdges(std::vector<float>& samples, int channels, int fadeFrames) {
    const int frames = static_cast<int>(samples.size()) / channels;
    // At most half the clip, so the two fades never overlap. A fade of 4 frames has gains 0, 0.25,
    // 0.5 and 0.75 inwards from each end.
    const int fade = std::min(fadeFrames, frames / 2);
    for (int i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        for (int c = 0; c < channels; ++c) {
            samples[static_cast<std::size_t>(i * channels + c)] *= gain;
            samples[static_cast<std::size_t>((frames - 1 - i) * channels + c)] *= gain;
        }
    }
}

std::shared_ptr<AudioClip> finishedClip(const std::string& name, int sampleRate, int channels, std::vector<float> samples) {
    return std::make_shared<AudioClip>(name, sampleRate, channels, std::move(samples));
}

}  // namespace engine
