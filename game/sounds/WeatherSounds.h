#pragma once
// Rain (a long seamless loop) and a thunder clap.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace sounds {

std::shared_ptr<engine::AudioClip> synthesiseRain();
std::shared_ptr<engine::AudioClip> synthesiseThunder();

}  // namespace sounds
