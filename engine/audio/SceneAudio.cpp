/*
 * Gathers a scene's sources and listeners and turns them once per frame into a batch of voice
 * updates for the mixer. The lists hold plain pointers and own nothing, so an object must be
 * removed before it is destroyed.
 */
#include "engine/audio/SceneAudio.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
template <class T>
void addOnce(std::vector<T*>& list, T& item) {
    // Adding twice must not list an item twice, or a source would be updated twice per frame.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <class T>
void removeFrom(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}
}  // namespace

SceneAudio::SceneAudio(Scene& scene) : scene_(scene), mixer_(std::make_shared<AudioMixer>()) {}

void SceneAudio::add(AudioSource& source) { addOnce(sources_, source); }
void SceneAudio::remove(AudioSource& source) { removeFrom(sources_, source); }
void SceneAudio::add(AudioListener& listener) { addOnce(listeners_, listener); }
void SceneAudio::remove(AudioListener& listener) { removeFrom(listeners_, listener); }

ListenerPose SceneAudio::listenerPose() const { return listeners_.empty() ? ListenerPose{} : listeners_.front()->pose(); }

void SceneAudio::pauseAll() {
    for (AudioSource* source : sources_) source->Pause();
}

void SceneAudio::unpauseAll() {
    for (AudioSource* source : sources_) source->UnPause();
}

void SceneAudio::lateFrame() {
    const Time& time = scene_.engine().time();
    // Listeners move first, so the pose read next is taken after this frame's motion.
    for (AudioListener* listener : listeners_) listener->followMotion(time.deltaTime());
    const ListenerPose listener = listenerPose();
    voiceUpdates_.clear();
    for (AudioSource* source : sources_) source->updateVoice(listener, time.deltaTime(), *mixer_, voiceUpdates_);
    mixer_->set(voiceUpdates_);
    // A device that pulls the mixer moves its clock already; advancing here too would run the
    // sounds ahead.
    if (!mixer_->deviceDriven()) mixer_->advance(time.unscaledDeltaTime());
}

}  // namespace engine
