#pragma once
// The play scene's music: the design data's music list, one track after another, in list order or
// drawn at random.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Vel_AudioManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> emptyObject;
    engine::Ref<engine::SceneObject> audioContainer;
    engine::Ref<engine::AudioSource> raceMusicAudioSource;

    void onStart() override;
    void onUpdate() override;

private:
    void playTrack(int index);
};
