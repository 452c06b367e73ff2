#pragma once
// Menu and race-screen sounds: coin pick-up, the countdown beeps, menu select and back.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace sounds {

std::shared_ptr<engine::AudioClip> synthesiseCoinPickup();
std::shared_ptr<engine::AudioClip> synthesiseCountdownBeep();
std::shared_ptr<engine::AudioClip> synthesiseCountdownGo();
// Beep, beep, go: started two seconds before the start, the go tone lands on it.
std::shared_ptr<engine::AudioClip> synthesiseCountdown();
std::shared_ptr<engine::AudioClip> synthesiseMenuSelect();
std::shared_ptr<engine::AudioClip> synthesiseMenuBack();

}  // namespace sounds
