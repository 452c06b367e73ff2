#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    if (sampleRate_ < 8000 || sampleRate_ > 192000)
        throw std::invalid_argument("audio clip \"" + name_ + "\": unsupported sample rate " + std::to_string(sampleRate_));
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(channels_) +
                                    " channels (only mono and stereo are supported)");
    if (samples_.empty() || samples_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(samples_.size()) +
                                    " samples do not make whole frames");
    frames_ = static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_));
}

}  // namespace engine
