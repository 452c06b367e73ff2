#pragma once
// The last steps of every synthesised clip: level it and wrap the samples into an AudioClip.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Scales so the loudest sample has this magnitude (silence stays silent).
void normalisePeak(std::vector<float>& samples, float peak);
// Scales to this root-mean-square level, then lowers it if needed so no sample exceeds maxPeak.
void normaliseRms(std::vector<float>& samples, float rms, float maxPeak = 0.95f);
// Short fades at both ends of a one-shot, so it cannot start or stop with a click.
void fadeEdges(std::vector<float>& samples, int channels, int fadeFrames);

std::shared_ptr<AudioClip> finishedClip(const std::string& name, int sampleRate, int channels, std::vector<float> samples);

}  // namespace engine
