#pragma once
// The engine sound of a car: one looping clip, or four (low and high revs, on and off throttle)
// blended by revs and throttle and pitched by revs, plus a click on every gear change. The voices
// exist only while the main camera is within maxRolloffDistance, and fade in when they are created.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ResourceStore.h"
#include "engine/ui/Text.h"

class Vel_CarController;

enum class EngineAudioOptions { Simple = 0, FourChannel = 1 };

class Vel_CarAudio : public engine::Component {
public:
    EngineAudioOptions engineSoundStyle = EngineAudioOptions::FourChannel;
    engine::Ref<engine::AudioSource> shiftSource;
    engine::Resource<engine::AudioClip> lowAccelClip;
    engine::Resource<engine::AudioClip> lowDecelClip;
    engine::Resource<engine::AudioClip> highAccelClip;
    engine::Resource<engine::AudioClip> highDecelClip;
    float pitchMultiplier = 1;
    float lowPitchMin = 1;
    float lowPitchMax = 6;
    float highPitchMultiplier = 0.25f;
    float maxRolloffDistance = 500;
    float dopplerLevel = 1;
    bool useDoppler = true;
    std::string gearCheck;
    engine::Ref<engine::AudioSource> m_LowAccel;
    engine::Ref<engine::AudioSource> m_LowDecel;
    engine::Ref<engine::AudioSource> m_HighAccel;
    engine::Ref<engine::AudioSource> m_HighDecel;
    bool m_StartedSound = false;
    engine::Ref<Vel_CarController> m_CarController;
    bool fadeIn = false;
    float fadeInVolume = 0;
    engine::Ref<engine::AudioSource> sourceRef;
    engine::Ref<engine::Text> gearText;
    float camDist = 0;

    void StartSound();
    void StopSound();

    void onStart() override;
    void onUpdate() override;

    // The voice volumes of the four-clip blend, before the fade-in factor.
    struct Blend {
        float lowAccel, lowDecel, highAccel, highDecel;
    };
    static Blend blend(float revs, float accelInput);
    // The pitch of the low voices before the pitch multiplier.
    float lowPitch(float revs) const;

private:
    engine::Ref<engine::AudioSource> createVoice(const engine::Resource<engine::AudioClip>& clip);
    void clickOnGearChange();
    void measureCameraDistance();
    void setDoppler(engine::AudioSource* voice) const;
    void updateVoices();
};
