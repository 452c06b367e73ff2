#pragma once
// A sound held in memory: interleaved float samples (mono or stereo) at their own sample rate.
// Immutable once built, so the mixer thread can read it while the game thread holds it too.
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Throws std::invalid_argument when the rate, channel count or sample count make no sense.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    int frames() const { return frames_; }
    // Seconds.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
    const std::vector<float>& samples() const { return samples_; }
    float sample(int frame, int channel) const { return samples_[static_cast<std::size_t>(frame * channels_ + channel)]; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    int frames_;
    std::vector<float> samples_;
};

}  // namespace engine
