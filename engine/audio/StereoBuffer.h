#pragma once
// An interleaved stereo buffer that music parts are written into at a time in seconds.
#include <cstddef>
#include <vector>

namespace engine {

class StereoBuffer {
public:
    StereoBuffer(float seconds, int sampleRate)
        : rate_(sampleRate), samples_(2 * static_cast<std::size_t>(seconds * static_cast<float>(sampleRate)), 0.0f) {}

    int rate() const { return rate_; }
    float rateF() const { return static_cast<float>(rate_); }
    std::size_t frames() const { return samples_.size() / 2; }
    std::size_t frameAt(float seconds) const { return static_cast<std::size_t>(seconds * rateF()); }
    // Frames past the end are dropped, so a note may ring beyond the last bar.
    void add(std::size_t frame, float left, float right) {
        if (frame >= frames()) return;
        samples_[2 * frame] += left;
        samples_[2 * frame + 1] += right;
    }
    void addPanned(std::size_t frame, float value, float pan) { add(frame, value * (1.0f - pan), value * (1.0f + pan)); }
    float& left(std::size_t frame) { return samples_[2 * frame]; }
    float& right(std::size_t frame) { return samples_[2 * frame + 1]; }
    std::vector<float>& samples() { return samples_; }

private:
    int rate_;
    std::vector<float> samples_;
};

}  // namespace engine
