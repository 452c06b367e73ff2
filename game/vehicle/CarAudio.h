#pragma once
// The engine sound of a city car the player drives: the four voices of the player car's engine
// sound, pitched and blended by the city car's revs and throttle, at full volume from the start
// (no fade-in) and without a gear click (the city car clicks through its own gear sound).
#include "game/vehicle/Vel_CarAudio.h"

class CarController;

class CarAudio : public Vel_CarAudio {
public:
    engine::Ref<CarController> m_CityCar;

    void onStart() override;
    void onUpdate() override;

private:
    void setVoice(engine::AudioSource* voice, float pitch, float volume) const;
};
