#pragma once
// Every sound of the game, synthesised on first use by name through the resource store's clip loader
// (CachedClips, installed when the audio module is linked), so start-up stays fast and unused sounds
// cost nothing:
//   engine::resources().find<AudioClip>("Horn")
// Names: "Engine <Compact|Sport|Muscle> <Low|High> <Accel|Decel>" (seamless loops), "Tyre Squeal"
// (loop), "Rain" (loop), "Horn", "Coin Pickup", "Nitro Burst", "Gear Click", "Countdown Beep",
// "Countdown Go", "Countdown", "Menu Select", "Menu Back", "Thunder", "Music 1", "Music 2", "Music 3".
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

std::vector<std::string> synthesisedClipNames();
// Builds the clip of that name; nullptr for a name that is not one of the game's sounds.
std::shared_ptr<AudioClip> synthesiseClip(const std::string& name);
// For a long clip whose length is known without synthesising it (a song): a clip of that shape still
// waiting for its samples. nullptr for every other name.
std::shared_ptr<AudioClip> plannedClip(const std::string& name);

}  // namespace engine
