#pragma once
// Rain (a long seamless loop) and a thunder clap.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> synthesiseRain();
std::shared_ptr<AudioClip> synthesiseThunder();

}  // namespace engine
