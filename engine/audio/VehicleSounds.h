#pragma once
// The car's other sounds: tyre squeal (a seamless loop, played while a wheel slips), horn, nitro burst
// and the gear-shift click.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> synthesiseTyreSqueal();
std::shared_ptr<AudioClip> synthesiseHorn();
std::shared_ptr<AudioClip> synthesiseNitroBurst();
std::shared_ptr<AudioClip> synthesiseGearClick();

}  // namespace engine
