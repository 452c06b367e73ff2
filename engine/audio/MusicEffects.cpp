/*
 * Runs a source buffer through delay lines and adds the result to another buffer, leaving what is
 * already there in place. The echo swaps sides between two lines, while the reverb sends one mono
 * signal through a separate ReverbEar for each side.
 */
#include "engine/audio/MusicEffects.h"

#include <array>
#include <vector>

namespace engine {

namespace {

// A ring buffer whose length is the delay; it must hold at least one sample.
class Comb {
public:
    Comb(int length, float feedback, float damping) : buffer_(static_cast<std::size_t>(length), 0.0f), feedback_(feedback), damping_(damping) {}
    float process(float x) {
        float& slot = buffer_[index_];
        const float y = slot;
        // Smooths the signal inside the loop, so high frequencies lose more on each round and die
        // away first.
        filtered_ = y + damping_ * (filtered_ - y);
        slot = x + filtered_ * feedback_;
        if (++index_ == buffer_.size()) index_ = 0;
        return y;
    }

private:
    std::vector<float> buffer_;
    std::size_t index_ = 0;
    float feedback_;
    float damping_;
    float filtered_ = 0;
};

class AllPass {
public:
    explicit AllPass(int length) : buffer_(static_cast<std::size_t>(length), 0.0f) {}
    float process(float x) {
        float& slot = buffer_[index_];
        // Reads the old slot, so it must come before the slot is overwritten.
        const float y = slot - 0.5f * x;
        slot = x + 0.5f * slot;
        if (++index_ == buffer_.size()) index_ = 0;
        return y;
    }

private:
    std::vector<float> buffer_;
    std::size_t index_ = 0;
};

// One ear of the reverb; the other ear uses slightly longer delays so the two stay uncorrelated.
class ReverbEar {
public:
    ReverbEar(int rate, int spread) {
        // The lengths below are counted at 44100 Hz; at 32000 Hz, 1116 becomes 809 samples, which
        // keeps the delay time.
        const float scale = static_cast<float>(rate) / 44100.0f;
        for (int length : {1116, 1188, 1277, 1356}) combs_.emplace_back(static_cast<int>(static_cast<float>(length + spread) * scale), 0.8f, 0.3f);
        for (int length : {556, 441}) allPasses_.emplace_back(static_cast<int>(static_cast<float>(length + spread) * scale));
    }
    float process(float x) {
        float sum = 0;
        for (Comb& comb : combs_) sum += comb.process(x);
        for (AllPass& pass : allPasses_) sum = pass.process(sum);
        return sum;
    }

private:
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
};

}  // namespace

void addPingPongEcho(StereoBuffer& out, StereoBuffer& source, float delaySeconds, float feedback, float level) {
    const std::size_t delay = source.frameAt(delaySeconds);
    std::vector<float> left(source.frames(), 0.0f), right(source.frames(), 0.0f);
    // Starting at delay keeps i - delay from wrapping below zero.
    for (std::size_t i = delay; i < source.frames(); ++i) {
        // Each echo comes back in the other ear.
        left[i] = source.right(i - delay) * 0.5f + source.left(i - delay) * 0.5f + right[i - delay] * feedback;
        // With feedback 0.35 the echoes run left 1, right 0.35, left 0.1225.
        right[i] = left[i - delay] * feedback;
    }
    for (std::size_t i = 0; i < source.frames(); ++i) out.add(i, level * left[i], level * right[i]);
}

void addReverb(StereoBuffer& out, StereoBuffer& source, float level) {
    ReverbEar leftEar(source.rate(), 0), rightEar(source.rate(), 23);
    for (std::size_t i = 0; i < source.frames(); ++i) {
        // A steady input grows fivefold in each comb, 1 / (1 - 0.8), and twentyfold over the four,
        // hence the small factor.
        const float input = 0.015f * (source.left(i) + source.right(i));
        out.add(i, level * leftEar.process(input), level * rightEar.process(input));
    }
}

}  // namespace engine
