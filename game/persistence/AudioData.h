#pragma once
// Menu audio: the music playlist and the confirm and back sounds. Fields in their authored order.
#include <vector>

#include "engine/core/FieldCodecFwd.h"
#include "game/persistence/ResourceKinds.h"

enum class MusicSelection { ListOrder = 0, Random = 1 };

struct AudioData {
    MusicSelection musicSelection = MusicSelection::ListOrder;
    std::vector<engine::Resource<engine::AudioClip>> music;
    engine::Resource<engine::AudioClip> menuSelect;
    engine::Resource<engine::AudioClip> menuBack;
    int currentAudioTrack = 0;  // run-time index into music
    int numberOfTracks = 0;
};
