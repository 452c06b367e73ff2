/*
 * Registers with the scene's SceneAudio while enabled, and reports the transform's pose with a
 * tracked velocity.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/SceneAudio.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"

namespace engine {

LANEWAY_COMPONENT(AudioListener) {}

ListenerPose AudioListener::pose() const {
    return {transform().position(), transform().rotation(), motion_.velocity()};
}

void AudioListener::followMotion(float deltaTime) { motion_.follow(transform().position(), deltaTime); }

void AudioListener::onEnable() {
    // A fresh tracker keeps positions followed before a disable out of the next velocity.
    motion_ = MotionTracker{};
    scene().service<SceneAudio>().add(*this);
}

void AudioListener::onDisable() { scene().service<SceneAudio>().remove(*this); }

}  // namespace engine
