#pragma once
// A city car wheel's tyre smoke and skid trail: the player car's wheel effects without the skid
// sound (the sound calls only keep the flag that the drive model reads).
#include "game/vehicle/Vel_WheelEffects.h"

class WheelEffects : public Vel_WheelEffects {
public:
    void PlayAudio() { PlayingAudio = true; }
    void StopAudio() { PlayingAudio = false; }
};
