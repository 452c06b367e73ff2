#pragma once
// The car's other sounds: tyre squeal (a seamless loop, played while a wheel slips), horn, nitro burst
// and the gear-shift click.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace sounds {

std::shared_ptr<engine::AudioClip> synthesiseTyreSqueal();
std::shared_ptr<engine::AudioClip> synthesiseHorn();
std::shared_ptr<engine::AudioClip> synthesiseNitroBurst();
std::shared_ptr<engine::AudioClip> synthesiseGearClick();

}  // namespace sounds
