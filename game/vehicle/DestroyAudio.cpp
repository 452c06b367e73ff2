/*
 * Looks the audio source up once, then destroys the object on the first update that finds it
 * missing or not playing, so playback must have started by then.
 */
#include "game/vehicle/DestroyAudio.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"

LANEWAY_COMPONENT(DestroyAudio) {}

void DestroyAudio::onCreate() { audioRef = object().getComponent<engine::AudioSource>(); }

void DestroyAudio::onUpdate() {
    if (!audioRef || !audioRef->isPlaying()) scene().destroy(object());
}
