#pragma once
// The voice list and the mix: every playing clip is a voice with gains, a playback rate and a position.
// The game thread starts, changes and stops voices; render() runs on the device thread (or on the game
// thread for the virtual clock). One mutex guards the list; render holds it for one block, which costs
// well under a millisecond, so the game thread never waits long.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoftLimiter.h"

namespace engine {

struct VoiceParameters {
    float gainLeft = 1;
    float gainRight = 1;
    // Playback speed: 2 plays an octave up and twice as fast.
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

class AudioMixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    // Gain changes glide over this many frames, so per-frame volume updates and stops do not click.
    static constexpr int kRampFrames = 128;
    using VoiceId = std::uint64_t;  // slot and generation: a stale id never reaches a newer voice
    static constexpr VoiceId kNoVoice = 0;

    AudioMixer();

    VoiceId start(std::shared_ptr<const AudioClip> clip, double startSeconds, const VoiceParameters& parameters);
    void set(VoiceId voice, const VoiceParameters& parameters);
    struct VoiceUpdate {
        VoiceId voice;
        VoiceParameters parameters;
    };
    // Sets many voices under one lock (a scene's sources, once a frame).
    void set(const std::vector<VoiceUpdate>& updates);
    // The voice fades out over the ramp and is gone for the caller at once.
    void stop(VoiceId voice);
    // Started and not yet at its end; paused voices count.
    bool isActive(VoiceId voice) const;
    // Seconds into the clip (0 for a voice that is gone).
    double position(VoiceId voice) const;
    void seek(VoiceId voice, double seconds);
    int activeVoiceCount() const;

    // Mixes every voice into interleaved stereo, advances them and limits the sum.
    void render(float* stereo, int frames);
    // The virtual clock: moves every voice on by the given time (fractions of a frame carry over) as
    // render would, by arithmetic, since nobody hears the result: positions, loop wraps, clip ends and
    // fade-outs after a stop land on the same frames.
    void advance(double seconds);
    // Makes advance render the sound and throw it away instead, the way it is heard through a device
    // (for comparing the two ways of keeping time).
    void setMixWhileAdvancing(bool mix);

    // Set while an audio device pulls this mixer; its scene then leaves the clock to the device.
    void setDeviceDriven(bool driven);
    bool deviceDriven() const;
    // Results-only runs (the race command) promise that nothing ever renders this mixer, so its
    // sources need only keep the pitch that times their clips, not work out their gains.
    void promiseUnheard() { unheard_ = true; }
    bool unheard() const { return unheard_; }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;  // null: a free slot
        VoiceParameters parameters;
        std::uint32_t generation = 0;  // 0: fading out after a stop, no longer addressable
        double position = 0;           // clip frames
        float gainLeft = 0;
        float gainRight = 0;
        float targetLeft = 0;
        float targetRight = 0;
        float stepLeft = 0;
        float stepRight = 0;
        int rampLeft = 0;
    };
    void setLocked(VoiceId voice, const VoiceParameters& parameters);
    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    void mixVoice(Voice& voice, float* stereo, int frames);
    static void skipVoice(Voice& voice, long frames);
    static double rateOf(const Voice& voice);
    static void rampTo(Voice& voice, float left, float right);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
    SoftLimiter limiter_;
    double pendingFrames_ = 0;
    std::uint32_t nextGeneration_ = 1;
    bool deviceDriven_ = false;
    bool mixWhileAdvancing_ = false;
    bool unheard_ = false;
};

}  // namespace engine
