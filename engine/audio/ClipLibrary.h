#pragma once
// Clips made by code instead of read from files. The game registers a synthesiser per clip name; the
// resource store's clip loader (CachedClips, installed when the audio module is linked) makes a clip on
// its first use by name, so start-up stays fast and unused sounds cost nothing:
//   engine::resources().find<AudioClip>("Horn")
// synthesiseClip is the one place a name becomes a clip: anything that keeps made clips (a cache)
// wraps it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using ClipSynthesiser = std::function<std::shared_ptr<AudioClip>()>;

// Registers how the clip of that name is made (from static initialisers, before anything plays).
void registerClipSynthesiser(const std::string& name, ClipSynthesiser synthesiser);
std::vector<std::string> synthesisedClipNames();
// Builds the clip of that name; nullptr for a name nobody registered.
std::shared_ptr<AudioClip> synthesiseClip(const std::string& name);

// For a long clip whose length is known without synthesising it (a song): `shape` returns a clip of
// the final rate, channels and length still waiting for its samples.
void registerClipPlan(const std::string& name, ClipSynthesiser shape);
// That waiting clip; nullptr for a name with no plan.
std::shared_ptr<AudioClip> plannedClip(const std::string& name);

}  // namespace engine
