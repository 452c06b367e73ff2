/*
 * Runs a city car's engine sound: each update starts or stops it by the camera's distance, then
 * sets the voices' pitch and volume from the car's revs and throttle. Starting, stopping, the
 * pitch curve and the blend are inherited from Vel_CarAudio.
 */
#include "game/vehicle/CarAudio.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/vehicle/CarController.h"

LANEWAY_COMPONENT(CarAudio) { t.inherits<Vel_CarAudio>(); }

void CarAudio::onStart() { m_CityCar = object().getComponent<CarController>(); }

void CarAudio::onUpdate() {
    if (engine::Camera* camera = engine::Camera::main(scene()))
        camDist = (camera->transform().position() - transform().position()).sqrLength();
    // camDist is a squared distance, so the range is squared too: 50 compares as 2500. At exactly
    // the range neither branch runs and the sound stays as it is.
    const float range = maxRolloffDistance * maxRolloffDistance;
    if (m_StartedSound && camDist > range) StopSound();
    else if (!m_StartedSound && camDist < range) StartSound();
    if (!m_StartedSound) return;
    // Without a car the voices run at zero revs and throttle.
    const float revs = m_CityCar ? m_CityCar->Revs : 0;
    const float accel = m_CityCar ? m_CityCar->AccelInput : 0;
    const float p = lowPitch(revs) * pitchMultiplier;
    // The simple style uses only the high acceleration voice, at full volume.
    if (engineSoundStyle == EngineAudioOptions::Simple) {
        setVoice(m_HighAccel.get(), p * highPitchMultiplier, 1);
        return;
    }
    const Blend volumes = blend(revs, accel);
    setVoice(m_LowAccel.get(), p, volumes.lowAccel);
    setVoice(m_LowDecel.get(), p, volumes.lowDecel);
    setVoice(m_HighAccel.get(), p * highPitchMultiplier, volumes.highAccel);
    setVoice(m_HighDecel.get(), p * highPitchMultiplier, volumes.highDecel);
}

void CarAudio::setVoice(engine::AudioSource* voice, float pitch, float volume) const {
    if (!voice) return;
    voice->pitch = pitch;
    voice->volume = volume;
    voice->dopplerLevel = useDoppler ? dopplerLevel : 0;
}
