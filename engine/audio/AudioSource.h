#pragma once
// A sound emitter on a scene object: plays its clip through the scene's mixer, in plain stereo or placed
// in the world (spatial blend 1) with logarithmic roll-off between the minimum and maximum distance and
// a doppler shift. A disabled source is silent: disabling stops it, and Play does nothing until it is
// enabled again. With playOnCreate it plays whenever it becomes enabled, creation included.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/MotionTracker.h"
#include "engine/audio/SpatialAudio.h"
#include "engine/audio/UnitFloat.h"
#include "engine/core/Component.h"
#include "engine/core/ResourceStore.h"

namespace engine {

class AudioSource : public Component {
public:
    Resource<AudioClip> clip;
    UnitFloat volume = 1;
    // Playback speed; 2 is an octave up and ends a clip in half the time.
    float pitch = 1;
    bool loop = false;
    bool playOnCreate = false;
    UnitFloat spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;

    // Starts the clip from the position set with setTime (the beginning otherwise), restarting if playing;
    // a paused source resumes where it was.
    void Play();
    void Stop();
    // Pause keeps the position; UnPause goes on from it.
    void Pause();
    void UnPause();

    // True from Play until the clip ends, Stop or Pause. The global audio pause does not change it.
    bool isPlaying() const;
    // Playback position in seconds. Set before Play, it is where Play starts.
    float time() const;
    void setTime(float seconds);

    // Called by the scene's audio once per frame: follows the object's motion and adds what its voice
    // is to be set to (the scene sets them all at once).
    void updateVoice(const ListenerPose& listener, float deltaTime, const AudioMixer& mixer,
                     std::vector<AudioMixer::VoiceUpdate>& updates);

    void onEnable() override;
    void onDisable() override;

private:
    AudioMixer& mixer() const;
    VoiceParameters voiceParameters(const ListenerPose& listener, const AudioMixer& mixer, Vector3 position) const;
    void applyToVoice(const ListenerPose& listener);

    AudioMixer::VoiceId voice_ = AudioMixer::kNoVoice;
    MotionTracker motion_;
    float startTime_ = 0;
    bool paused_ = false;
};

}  // namespace engine
