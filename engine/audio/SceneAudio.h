#pragma once
// The audio of one scene: its mixer, its enabled sources and listeners. After the late updates it places
// every playing source relative to the listener and, unless an audio device pulls the mixer, advances
// the virtual clock by the frame's real time, so that playing, positions and clip ends behave alike
// with and without a device. Audio runs on unscaled time: time scale 0 does not stop sounds.
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SpatialAudio.h"
#include "engine/core/SceneService.h"

namespace engine {

class AudioListener;
class AudioSource;
class Scene;

class SceneAudio : public SceneService {
public:
    explicit SceneAudio(Scene& scene);

    AudioMixer& mixer() { return *mixer_; }
    const std::shared_ptr<AudioMixer>& sharedMixer() const { return mixer_; }

    void add(AudioSource& source);
    void remove(AudioSource& source);
    void add(AudioListener& listener);
    void remove(AudioListener& listener);
    // The first enabled listener; without one, sounds are heard from the world origin facing +Z.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }
    ListenerPose listenerPose() const;

    // Pauses every enabled source of the scene / resumes the paused ones.
    void pauseAll();
    void unpauseAll();

    void lateFrame() override;

private:
    Scene& scene_;
    std::shared_ptr<AudioMixer> mixer_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::vector<AudioMixer::VoiceUpdate> voiceUpdates_;  // kept between frames: no allocation per frame
};

}  // namespace engine
