#pragma once
// A sound: interleaved float samples (mono or stereo) at their own sample rate. Its shape (rate,
// channels, length) is fixed when it is made; its samples are held in memory, borrowed from a mapped
// file, or arrive later from another thread (supply). Until they arrive the clip plays as silence of
// its full length, so timing never depends on when the samples are ready. Immutable once supplied,
// so the mixer thread can read it while the game thread holds it too.
#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Throws std::invalid_argument when the rate, channel count or sample count make no sense.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    // Samples that live elsewhere; `owner` keeps them alive as long as the clip.
    AudioClip(std::string name, int sampleRate, int channels, std::span<const float> samples,
              std::shared_ptr<const void> owner);
    // A clip of known shape whose samples come later.
    AudioClip(std::string name, int sampleRate, int channels, int frames);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    int frames() const { return frames_; }
    // Seconds.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }

    bool ready() const { return data_.load(std::memory_order_acquire) != nullptr; }
    // Empty until ready.
    std::span<const float> samples() const;
    float sample(int frame, int channel) const { return samples()[static_cast<std::size_t>(frame * channels_ + channel)]; }
    // Gives a waiting clip the samples of `source`, which must have the same shape; false (and nothing
    // changes) when the shape differs or the clip already has samples. Any thread.
    bool supply(std::shared_ptr<const AudioClip> source);

private:
    void checkShape(std::size_t sampleCount) const;

    std::string name_;
    int sampleRate_;
    int channels_;
    int frames_;
    std::vector<float> owned_;
    std::shared_ptr<const void> owner_;
    std::atomic<const float*> data_{nullptr};
};

}  // namespace engine
