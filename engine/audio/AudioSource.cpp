/*
 * Drives one mixer voice for a scene object, remembering the voice's id, a pause flag and the time
 * a later Play starts from. Gains, pitch and pause state are worked out afresh in voiceParameters,
 * whether a voice is being started, paused, resumed or updated for the frame. The doppler shift
 * needs the velocity from the motion tracker, which updateVoice feeds before it computes the
 * parameters. Enabling joins the scene's audio, and disabling stops the voice and leaves it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/SceneAudio.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"

namespace engine {

LANEWAY_COMPONENT(AudioSource) {
    t.field("clip", &AudioSource::clip);
    t.field("volume", &AudioSource::volume);
    t.field("pitch", &AudioSource::pitch);
    t.field("loop", &AudioSource::loop);
    t.field("playOnCreate", &AudioSource::playOnCreate);
    t.field("spatialBlend", &AudioSource::spatialBlend);
    t.field("minDistance", &AudioSource::minDistance);
    t.field("maxDistance", &AudioSource::maxDistance);
    t.field("dopplerLevel", &AudioSource::dopplerLevel);
    t.property("isPlaying", &AudioSource::isPlaying);
    t.property("time", &AudioSource::time);
    t.operation("Play", &AudioSource::Play);
    t.operation("Stop", &AudioSource::Stop);
    t.operation("Pause", &AudioSource::Pause);
    t.operation("UnPause", &AudioSource::UnPause);
}

AudioMixer& AudioSource::mixer() const { return scene().service<SceneAudio>().mixer(); }

VoiceParameters AudioSource::voiceParameters(const ListenerPose& listener, const AudioMixer& mixer, Vector3 position) const {
    const EmitterPose emitter{position, motion_.velocity()};
    const SpatialSettings settings{spatialBlend, minDistance, maxDistance, dopplerLevel};
    // With nobody listening the panning is skipped, but the doppler pitch is still applied: it
    // decides how fast the clip runs, and so when it ends.
    if (mixer.unheard()) return {volume, volume, pitch * spatialPitch(listener, emitter, settings), loop, paused_};
    const SpatialMix mix = spatialise(listener, emitter, settings);
    return {volume * mix.left, volume * mix.right, pitch * mix.pitch, loop, paused_};
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    if (paused_) {
        UnPause();
        return;
    }
    // With no clip to play this returns before the old voice is stopped, so a sound already
    // running goes on.
    std::shared_ptr<AudioClip> sound = clip.get();
    if (!sound) return;
    AudioMixer& voices = mixer();
    voices.stop(voice_);
    voice_ = voices.start(sound, startTime_,
                          voiceParameters(scene().service<SceneAudio>().listenerPose(), voices, transform().position()));
    // Used up by this start: after setTime(3) one Play begins at 3 s and the next at 0.
    startTime_ = 0;
}

void AudioSource::Stop() {
    if (voice_ != AudioMixer::kNoVoice) mixer().stop(voice_);
    voice_ = AudioMixer::kNoVoice;
    paused_ = false;
    startTime_ = 0;
}

void AudioSource::Pause() {
    // A stopped, ended or already paused source is left alone, so paused_ is set only while a
    // voice is active.
    if (!isPlaying()) return;
    paused_ = true;
    applyToVoice(scene().service<SceneAudio>().listenerPose());
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    applyToVoice(scene().service<SceneAudio>().listenerPose());
}

bool AudioSource::isPlaying() const {
    return voice_ != AudioMixer::kNoVoice && !paused_ && isActiveAndEnabled() && mixer().isActive(voice_);
}

float AudioSource::time() const {
    // Unlike isPlaying this ignores paused_, so a paused source reports where it was halted.
    if (voice_ != AudioMixer::kNoVoice && isActiveAndEnabled() && mixer().isActive(voice_))
        return static_cast<float>(mixer().position(voice_));
    return startTime_;
}

void AudioSource::setTime(float seconds) {
    std::shared_ptr<AudioClip> sound = clip.get();
    // Seeking to 5 s in a 3 s clip gives 3; with no clip only negative times are corrected.
    const float clamped = sound ? std::clamp(seconds, 0.0f, sound->length()) : std::max(seconds, 0.0f);
    if (voice_ != AudioMixer::kNoVoice && isActiveAndEnabled() && mixer().isActive(voice_))
        mixer().seek(voice_, clamped);
    else
        startTime_ = clamped;
}

// Once per source and frame: the position is worked out once, and the scene hands its mixer over.
void AudioSource::updateVoice(const ListenerPose& listener, float deltaTime, const AudioMixer& mixer,
                              std::vector<AudioMixer::VoiceUpdate>& updates) {
    const Vector3 position = transform().position();
    // Followed even without a voice, so Play finds a current velocity.
    motion_.follow(position, deltaTime);
    if (voice_ != AudioMixer::kNoVoice) updates.push_back({voice_, voiceParameters(listener, mixer, position)});
}

void AudioSource::applyToVoice(const ListenerPose& listener) {
    if (voice_ == AudioMixer::kNoVoice) return;
    AudioMixer& voices = mixer();
    voices.set(voice_, voiceParameters(listener, voices, transform().position()));
}

void AudioSource::onEnable() {
    // A fresh tracker, placed before Play reads its velocity, keeps moves made while disabled from
    // counting as speed.
    motion_ = MotionTracker{};
    motion_.follow(transform().position(), 0);
    scene().service<SceneAudio>().add(*this);
    if (playOnCreate) Play();
}

void AudioSource::onDisable() {
    Stop();
    scene().service<SceneAudio>().remove(*this);
}

}  // namespace engine
