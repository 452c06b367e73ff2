/*
 * Turns a list of voices into limited stereo blocks, or moves them through time without sound.
 * start fills a slot and returns an id; later calls look the voice up by that id under mutex_, and
 * find nothing once it is gone. render goes through mixVoice, while advance normally goes through
 * skipVoice, so a change to the timing of one must be matched in the other. A null clip marks a
 * free slot, and generation 0 a stopped voice that is still fading.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/GlobalAudioPause.h"

namespace engine {

namespace {
constexpr float kMaximumPitch = 16;
constexpr int kAdvanceBlock = 1024;

std::uint32_t slotOf(AudioMixer::VoiceId id) { return static_cast<std::uint32_t>(id & 0xffffffffu); }
std::uint32_t generationOf(AudioMixer::VoiceId id) { return static_cast<std::uint32_t>(id >> 32); }
}  // namespace


AudioMixer::AudioMixer() : limiter_(kSampleRate) { scratch_.resize(kAdvanceBlock * kChannels); }

// The caller must hold mutex_, and the pointer is good only while it does, because start may grow
// voices_. A stopped voice has generation 0, which start never issues, so its old id fails here at
// once even though its fade is still being mixed.
AudioMixer::Voice* AudioMixer::find(VoiceId id) {
    const std::uint32_t slot = slotOf(id);
    if (id == kNoVoice || slot >= voices_.size()) return nullptr;
    Voice& voice = voices_[slot];
    return voice.clip && voice.generation == generationOf(id) ? &voice : nullptr;
}

const AudioMixer::Voice* AudioMixer::find(VoiceId id) const { return const_cast<AudioMixer*>(this)->find(id); }

// Starts from the gain reached so far, so a ramp can interrupt another without a jump. From 0 to
// 0.5 the step is 0.5 / 128, about 0.0039 a frame.
void AudioMixer::rampTo(Voice& voice, float left, float right) {
    voice.targetLeft = left;
    voice.targetRight = right;
    voice.stepLeft = (left - voice.gainLeft) / kRampFrames;
    voice.stepRight = (right - voice.gainRight) / kRampFrames;
    voice.rampLeft = kRampFrames;
}

AudioMixer::VoiceId AudioMixer::start(std::shared_ptr<const AudioClip> clip, double startSeconds,
                                      const VoiceParameters& parameters) {
    if (!clip) return kNoVoice;
    std::lock_guard lock(mutex_);
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; });
    if (free == voices_.end()) free = voices_.insert(voices_.end(), Voice{});
    Voice& voice = *free;
    // Clears what the slot's last voice left behind. With both gains at 0, the ramp below fades
    // the new voice in from silence.
    voice = Voice{};
    const double frames = clip->frames();
    // Clamped to the last frame: starting a one-second 44100 Hz clip at 2 s gives position 44099.
    // checkShape guarantees at least one frame, so the upper bound is never negative.
    voice.position = std::clamp(startSeconds * clip->sampleRate(), 0.0, frames - 1);
    voice.clip = std::move(clip);
    voice.parameters = parameters;
    voice.generation = nextGeneration_++;
    // Skips 0 when the counter wraps, as that value means stopped, and in slot 0 would make the id
    // equal kNoVoice.
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    rampTo(voice, parameters.gainLeft, parameters.gainRight);
    const auto slot = static_cast<std::uint64_t>(free - voices_.begin());
    // Slot 3 with generation 5 gives (5 << 32) | 3, which slotOf and generationOf take apart
    // again.
    return (static_cast<std::uint64_t>(voice.generation) << 32) | slot;
}

void AudioMixer::set(VoiceId id, const VoiceParameters& parameters) {
    std::lock_guard lock(mutex_);
    setLocked(id, parameters);
}

void AudioMixer::set(const std::vector<VoiceUpdate>& updates) {
    std::lock_guard lock(mutex_);
    for (const VoiceUpdate& update : updates) setLocked(update.voice, update.parameters);
}

void AudioMixer::setLocked(VoiceId id, const VoiceParameters& parameters) {
    Voice* voice = find(id);
    if (!voice) return;
    // Only new targets start a ramp. Restarting it on every update would stretch the glide, and
    // with updates closer than 128 frames the gain would never quite arrive.
    if (parameters.gainLeft != voice->targetLeft || parameters.gainRight != voice->targetRight)
        rampTo(*voice, parameters.gainLeft, parameters.gainRight);
    voice->parameters = parameters;
}

void AudioMixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    Voice* voice = find(id);
    if (!voice) return;
    voice->generation = 0;
    // render and advance pass over paused voices, so one stopped while paused would never finish
    // its fade and would keep its slot.
    voice->parameters.paused = false;
    rampTo(*voice, 0, 0);
}

bool AudioMixer::isActive(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return find(id) != nullptr;
}

double AudioMixer::position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = find(id);
    return voice ? voice->position / voice->clip->sampleRate() : 0.0;
}

void AudioMixer::seek(VoiceId id, double seconds) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id))
        voice->position = std::clamp(seconds * voice->clip->sampleRate(), 0.0, voice->clip->frames() - 1.0);
}

int AudioMixer::activeVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.clip && v.generation != 0; }));
}

void AudioMixer::setDeviceDriven(bool driven) {
    std::lock_guard lock(mutex_);
    deviceDriven_ = driven;
}

bool AudioMixer::deviceDriven() const {
    std::lock_guard lock(mutex_);
    return deviceDriven_;
}

namespace {

// Adds frames of one clip, linearly interpolated, with gains moving by a fixed step per frame.
template <int Channels>
void mixSegment(const AudioClip& clip, bool loop, double& position, double rate, float& gainLeft,
                float& gainRight, float stepLeft, float stepRight, float* out, int frames) {
    const float* data = clip.samples().data();
    const int last = clip.frames() - 1;
    double pos = position;
    float left = gainLeft;
    float right = gainRight;
    static constexpr float kSilence[2] = {0, 0};
    for (int k = 0; k < frames; ++k) {
        // Repeated additions can round pos up to the clip's end, and the clamp keeps the read
        // inside the data.
        const int i = std::min(static_cast<int>(pos), last);
        const float fraction = static_cast<float>(pos - i);
        const float* here = data + i * Channels;
        // After the last frame comes the first one when looping, silence otherwise.
        const float* next = i < last ? here + Channels : (loop ? data : kSilence);
        const float s0 = here[0] + (next[0] - here[0]) * fraction;
        const float s1 = Channels == 2 ? here[Channels - 1] + (next[Channels - 1] - here[Channels - 1]) * fraction : s0;
        out[2 * k] += s0 * left;
        out[2 * k + 1] += s1 * right;
        left += stepLeft;
        right += stepRight;
        pos += rate;
    }
    position = pos;
    gainLeft = left;
    gainRight = right;
}

}  // namespace

// Clip frames per output frame: a 44100 Hz clip at pitch 2 moves 2 * 44100 / 48000 = 1.8375. A
// negative pitch counts as 0, which holds the position, so the voice does not reach its end.
double AudioMixer::rateOf(const Voice& voice) {
    return std::clamp(voice.parameters.pitch, 0.0f, kMaximumPitch) * voice.clip->sampleRate() / kSampleRate;
}

void AudioMixer::mixVoice(Voice& voice, float* stereo, int frames) {
    const AudioClip& clip = *voice.clip;
    if (!clip.ready()) {  // still being made: silence that keeps time
        skipVoice(voice, frames);
        return;
    }
    const double rate = rateOf(voice);
    const double clipFrames = clip.frames();
    int done = 0;
    while (done < frames) {
        int count = frames - done;
        if (voice.rampLeft > 0) count = std::min(count, voice.rampLeft);
        // Stops the segment where the clip runs out. With 1000 frames, position 998.5 and rate 1,
        // ceil(1.5) = 2 frames are mixed, ending at 1000.5. At least one frame is taken, so the
        // loop always moves on.
        if (rate > 0) count = static_cast<int>(std::min<double>(count, std::max(1.0, std::ceil((clipFrames - voice.position) / rate))));
        const bool ramping = voice.rampLeft > 0;
        const float stepLeft = ramping ? voice.stepLeft : 0.0f;
        const float stepRight = ramping ? voice.stepRight : 0.0f;
        float* out = stereo + 2 * done;
        if (clip.channels() == 2)
            mixSegment<2>(clip, voice.parameters.loop, voice.position, rate, voice.gainLeft, voice.gainRight, stepLeft, stepRight, out, count);
        else
            mixSegment<1>(clip, voice.parameters.loop, voice.position, rate, voice.gainLeft, voice.gainRight, stepLeft, stepRight, out, count);
        done += count;
        // Segments never cross the end of a ramp, so the count lands exactly on 0. Setting the
        // targets then removes the rounding error of the added steps.
        if (ramping && (voice.rampLeft -= count) == 0) {
            voice.gainLeft = voice.targetLeft;
            voice.gainRight = voice.targetRight;
            if (voice.generation == 0) {  // a stopped voice has faded out
                voice.clip.reset();
                return;
            }
        }
        if (voice.position >= clipFrames) {
            if (!voice.parameters.loop) {
                voice.clip.reset();
                return;
            }
            // fmod rather than one subtraction, because a fast voice can pass a short clip several
            // times: 10 frames at rate 16 go from 9 to 25, which wraps to 5.
            voice.position = std::fmod(voice.position, clipFrames);
        }
    }
}

void AudioMixer::render(float* stereo, int frames) {
    // Voices add to the buffer, so it must start at zero; under the global pause, this silence is
    // the whole result and no voice moves.
    std::memset(stereo, 0, sizeof(float) * static_cast<std::size_t>(frames) * kChannels);
    if (globalAudioPause()) return;
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_)
        if (voice.clip && !voice.parameters.paused) mixVoice(voice, stereo, frames);
    limiter_.process(stereo, frames);
}

// What mixVoice does to a voice over that many frames, without the samples: the gain ramp, the stop's
// fade-out, the position with its loop wrap or end.
void AudioMixer::skipVoice(Voice& voice, long frames) {
    if (voice.rampLeft > 0) {
        if (frames >= voice.rampLeft) {
            if (voice.generation == 0) {
                // Unless the clip ended first, the fade-out ends the voice; either way it is gone.
                voice.clip.reset();
                return;
            }
            voice.gainLeft = voice.targetLeft;
            voice.gainRight = voice.targetRight;
            voice.rampLeft = 0;
        } else {
            const auto n = static_cast<float>(frames);
            voice.gainLeft += voice.stepLeft * n;
            voice.gainRight += voice.stepRight * n;
            voice.rampLeft -= static_cast<int>(frames);
        }
    }
    const double clipFrames = voice.clip->frames();
    voice.position += rateOf(voice) * static_cast<double>(frames);
    if (voice.position < clipFrames) return;
    if (voice.parameters.loop)
        voice.position = std::fmod(voice.position, clipFrames);
    else
        voice.clip.reset();
}

void AudioMixer::setMixWhileAdvancing(bool mix) {
    std::lock_guard lock(mutex_);
    mixWhileAdvancing_ = mix;
}

void AudioMixer::advance(double seconds) {
    if (seconds <= 0) return;
    pendingFrames_ += seconds * kSampleRate;
    auto frames = static_cast<long>(pendingFrames_);
    // Keeps the fraction for the next call: 0.0167 s is 801.6 frames, so 801 are played and about
    // 0.6 carries over.
    pendingFrames_ -= static_cast<double>(frames);
    if (frames <= 0) return;
    std::unique_lock lock(mutex_);
    if (!mixWhileAdvancing_) {
        // The frames were already taken from pendingFrames_, so time spent in the global pause is
        // dropped, not caught up later.
        if (globalAudioPause()) return;
        for (Voice& voice : voices_)
            if (voice.clip && !voice.parameters.paused) skipVoice(voice, frames);
        return;
    }
    // render locks mutex_ itself and the mutex is not recursive, so holding it here would
    // deadlock.
    lock.unlock();
    while (frames > 0) {
        const int block = static_cast<int>(std::min<long>(frames, kAdvanceBlock));
        render(scratch_.data(), block);
        frames -= block;
    }
}

}  // namespace engine
