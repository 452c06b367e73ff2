#pragma once
// Menu and race-screen sounds: coin pick-up, the countdown beeps, menu select and back.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> synthesiseCoinPickup();
std::shared_ptr<AudioClip> synthesiseCountdownBeep();
std::shared_ptr<AudioClip> synthesiseCountdownGo();
// Beep, beep, go: started two seconds before the start, the go tone lands on it.
std::shared_ptr<AudioClip> synthesiseCountdown();
std::shared_ptr<AudioClip> synthesiseMenuSelect();
std::shared_ptr<AudioClip> synthesiseMenuBack();

}  // namespace engine
