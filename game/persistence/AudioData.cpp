/*
 * Registers the music order names and the menu audio fields, so that AudioData can be read from
 * JSON by these names.
 */
#include "game/persistence/AudioData.h"

#include "engine/core/FieldCodec.h"

LANEWAY_ENUM(MusicSelection, {{"ListOrder", 0}, {"Random", 1}});

LANEWAY_STRUCT(AudioData) {
    t.field("musicSelection", &AudioData::musicSelection);
    t.field("music", &AudioData::music);
    t.field("menuSelect", &AudioData::menuSelect);
    t.field("menuBack", &AudioData::menuBack);
    t.field("currentAudioTrack", &AudioData::currentAudioTrack);
    t.field("numberOfTracks", &AudioData::numberOfTracks);
}
