/*
 * Validates a clip's shape and publishes its samples to other threads. Each constructor runs
 * checkShape, and data_ alone decides whether the clip is waiting or ready. It is stored last,
 * with release order, so a thread that loads it with acquire also sees the samples written before
 * it.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

void AudioClip::checkShape(std::size_t sampleCount) const {
    if (sampleRate_ < 8000 || sampleRate_ > 192000)
        throw std::invalid_argument("audio clip \"" + name_ + "\": unsupported sample rate " + std::to_string(sampleRate_));
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(channels_) +
                                    " channels (only mono and stereo are supported)");
    // The channel check has to come first, since 0 channels would divide by zero here. In stereo,
    // 7 samples are refused and 8 make 4 frames.
    if (sampleCount == 0 || sampleCount % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(sampleCount) +
                                    " samples do not make whole frames");
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), owned_(std::move(samples)) {
    checkShape(owned_.size());
    frames_ = static_cast<int>(owned_.size() / static_cast<std::size_t>(channels_));
    data_.store(owned_.data(), std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::span<const float> samples,
                     std::shared_ptr<const void> owner)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), owner_(std::move(owner)) {
    checkShape(samples.size());
    frames_ = static_cast<int>(samples.size() / static_cast<std::size_t>(channels_));
    data_.store(samples.data(), std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, int frames)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), frames_(frames) {
    // Zero or negative lengths become 0 samples, which checkShape refuses; cast directly, a
    // negative one would turn into a huge count. data_ stays null until supply.
    checkShape(frames > 0 ? static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels) : 0);
}

std::span<const float> AudioClip::samples() const {
    const float* data = data_.load(std::memory_order_acquire);
    return data ? std::span<const float>(data, static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_))
                : std::span<const float>();
}

bool AudioClip::supply(std::shared_ptr<const AudioClip> source) {
    if (!source || !source->ready() || ready() || source->sampleRate_ != sampleRate_ ||
        source->channels_ != channels_ || source->frames_ != frames_)
        return false;
    const float* data = source->samples().data();
    // Holding the source clip keeps its samples alive, so none are copied. The pointer is fetched
    // first because the move empties source.
    owner_ = std::move(source);
    data_.store(data, std::memory_order_release);
    return true;
}

}  // namespace engine
