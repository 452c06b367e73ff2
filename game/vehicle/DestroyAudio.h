#pragma once
// On a one-shot sound object: removes the object once its sound has finished.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class DestroyAudio : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioRef;

    void onCreate() override;
    void onUpdate() override;
};
