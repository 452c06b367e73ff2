#pragma once
// The game's music: three songs of well over a minute, for the garage playlist and the play scenes.
#include <vector>

#include "engine/audio/MusicComposer.h"

namespace engine {

const std::vector<SongPlan>& musicTracks();

}  // namespace engine
