#pragma once
// The game's music: three songs of well over a minute, for the garage playlist and the play scenes.
#include <vector>

#include "engine/audio/MusicComposer.h"

namespace sounds {

const std::vector<engine::SongPlan>& musicTracks();

}  // namespace sounds
