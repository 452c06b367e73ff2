#pragma once
// The process-wide audio pause: while set, every mixer outputs silence and no voice advances. Sources keep
// reporting that they play, so one-shot objects and playlists wait instead of moving on.

namespace engine {

void setGlobalAudioPause(bool paused);
bool globalAudioPause();

}  // namespace engine
