/*
 * Creates a car's engine voices when the camera comes near, destroys them when it leaves, and sets
 * their pitch and volume in between. Each update handles the shift click, advances the fade,
 * measures the distance, starts or stops the voices and then feeds them Revs and AccelInput from
 * the car controller. StartSound has to come before the voices can be updated, since it finds the
 * controller and creates the looping sources. blend and lowPitch hold the arithmetic and touch no
 * voice.
 */
#include "game/vehicle/Vel_CarAudio.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "game/vehicle/Vel_CarController.h"

LANEWAY_ENUM(EngineAudioOptions, {{"Simple", 0}, {"FourChannel", 1}});

LANEWAY_COMPONENT(Vel_CarAudio) {
    using A = Vel_CarAudio;
    t.field("engineSoundStyle", &A::engineSoundStyle);
    t.field("shiftSource", &A::shiftSource);
    t.field("lowAccelClip", &A::lowAccelClip);
    t.field("lowDecelClip", &A::lowDecelClip);
    t.field("highAccelClip", &A::highAccelClip);
    t.field("highDecelClip", &A::highDecelClip);
    t.field("pitchMultiplier", &A::pitchMultiplier);
    t.field("lowPitchMin", &A::lowPitchMin);
    t.field("lowPitchMax", &A::lowPitchMax);
    t.field("highPitchMultiplier", &A::highPitchMultiplier);
    t.field("maxRolloffDistance", &A::maxRolloffDistance);
    t.field("dopplerLevel", &A::dopplerLevel);
    t.field("useDoppler", &A::useDoppler);
    t.field("gearCheck", &A::gearCheck);
    t.field("m_StartedSound", &A::m_StartedSound);
    t.field("fadeIn", &A::fadeIn);
    t.field("fadeInVolume", &A::fadeInVolume);
    t.field("gearText", &A::gearText);
    t.field("camDist", &A::camDist);
    t.operation("StartSound", &A::StartSound);
    t.operation("StopSound", &A::StopSound);
}

namespace {
constexpr float kFadeInPerSecond = 0.4f;
constexpr float kVoiceMinDistance = 5;

// Eases a fade in: x -> 1 - (1 - x)^2.
float bend(float x) { return 1 - (1 - x) * (1 - x); }
}  // namespace

// Multiplies two crossfades: revs share the sound between low and high, throttle between accel and
// decel. Revs of 0.5 give high and low 0.5 each, which bend to 0.75. At full throttle acc is 1 and
// dec is 0, so both accel voices get 0.75 and both decel voices 0.
Vel_CarAudio::Blend Vel_CarAudio::blend(float revs, float accelInput) {
    // The sign is dropped, so reverse throttle sounds like forward. The input must lie between -1
    // and 1, or dec turns negative.
    const float acc = std::fabs(accelInput);
    const float dec = 1 - acc;
    // Revs up to 0.2 use only the low voices, and from 0.8 up only the high ones.
    const float high = engine::clamp01((revs - 0.2f) / 0.6f);
    const float low = 1 - high;
    return {bend(low) * bend(acc), bend(low) * bend(dec), bend(high) * bend(acc), bend(high) * bend(dec)};
}

float Vel_CarAudio::lowPitch(float revs) const {
    // With the default 1 and 6, revs of 0.5 give 3.5. The minimum keeps revs above 1 from raising
    // the pitch further.
    return std::fmin(lowPitchMin + (lowPitchMax - lowPitchMin) * revs, lowPitchMax);
}

void Vel_CarAudio::onStart() {
    if (!gearText) {
        if (engine::SceneObject* o = scene().find("Gear Text")) gearText = o->getComponent<engine::Text>();
    }
    fadeIn = false;
}

engine::Ref<engine::AudioSource> Vel_CarAudio::createVoice(const engine::Resource<engine::AudioClip>& clip) {
    engine::AudioSource& voice = object().addComponent<engine::AudioSource>();
    // Ends up on the voice created last, whose volume onUpdate tests before it advances the fade.
    sourceRef = &voice;
    voice.clip = clip;
    voice.volume = 0;
    voice.loop = true;
    // Placed in the world, so the distances below shape it.
    voice.spatialBlend = 1;
    // A random start point keeps voices that share a clip from playing in step.
    if (auto loaded = clip.get()) voice.setTime(engine().random().range(0.0f, loaded->length()));
    voice.Play();
    voice.minDistance = kVoiceMinDistance;
    voice.maxDistance = maxRolloffDistance;
    voice.dopplerLevel = 0;
    return &voice;
}

// onUpdate calls this only while m_StartedSound is false. A second call would add more sources and
// lose the references to the earlier ones.
void Vel_CarAudio::StartSound() {
    m_CarController = object().getComponent<Vel_CarController>();
    m_HighAccel = createVoice(highAccelClip);
    if (engineSoundStyle == EngineAudioOptions::FourChannel) {
        m_LowAccel = createVoice(lowAccelClip);
        m_LowDecel = createVoice(lowDecelClip);
        m_HighDecel = createVoice(highDecelClip);
    }
    fadeInVolume = 0;
    m_StartedSound = true;
    fadeIn = true;
}

void Vel_CarAudio::StopSound() {
    fadeIn = false;
    // Takes every audio source on this object, whoever added it, so a sound that must outlast the
    // engine voices has to sit on another object.
    for (engine::AudioSource* source : object().getComponents<engine::AudioSource>()) scene().destroy(*source);
    m_StartedSound = false;
}

void Vel_CarAudio::onUpdate() {
    clickOnGearChange();
    // At 0.4 per second the factor climbs from 0 to 1 in 2.5 seconds.
    if (sourceRef && static_cast<float>(sourceRef->volume) != 1 && fadeIn) fadeInVolume += time().deltaTime() * kFadeInPerSecond;
    measureCameraDistance();
    // camDist holds a squared distance, so the limit is squared too: 500 units compare as 250000.
    // At exactly the limit neither branch below runs and the current state stands.
    const float range = maxRolloffDistance * maxRolloffDistance;
    if (m_StartedSound && camDist > range) StopSound();
    else if (!m_StartedSound && camDist < range) StartSound();
    if (!m_StartedSound) return;
    updateVoices();
}

void Vel_CarAudio::clickOnGearChange() {
    // A gear change is noticed by the label text differing from the last one seen. The controller
    // is unset until the first StartSound, so there is no click before that.
    if (!shiftSource || !m_CarController || !gearText || gearText->text == gearCheck) return;
    gearCheck = gearText->text;
    shiftSource->Play();
}

// Without a main camera the last distance stands.
void Vel_CarAudio::measureCameraDistance() {
    if (engine::Camera* camera = engine::Camera::main(scene()))
        camDist = (camera->transform().position() - transform().position()).sqrLength();
}

void Vel_CarAudio::setDoppler(engine::AudioSource* voice) const {
    if (voice) voice->dopplerLevel = useDoppler ? dopplerLevel : 0;
}

void Vel_CarAudio::updateVoices() {
    const float revs = m_CarController ? m_CarController->Revs : 0;
    const float accel = m_CarController ? m_CarController->AccelInput : 0;
    const float p = lowPitch(revs);
    if (engineSoundStyle == EngineAudioOptions::Simple) {
        if (!m_HighAccel) return;
        // With the default settings, revs of 0.5 give 3.5 * 1 * 0.25 = 0.875. This mode ignores
        // the fade and plays at full volume.
        m_HighAccel->pitch = p * pitchMultiplier * highPitchMultiplier;
        setDoppler(m_HighAccel.get());
        m_HighAccel->volume = 1;
        return;
    }
    const Blend volumes = blend(revs, accel);
    // Each entry pairs a voice with its pitch and then its volume. Only the high voices take
    // highPitchMultiplier.
    const std::pair<engine::AudioSource*, std::pair<float, float>> voices[] = {
        {m_LowAccel.get(), {p * pitchMultiplier, volumes.lowAccel}},
        {m_LowDecel.get(), {p * pitchMultiplier, volumes.lowDecel}},
        {m_HighAccel.get(), {p * highPitchMultiplier * pitchMultiplier, volumes.highAccel}},
        {m_HighDecel.get(), {p * highPitchMultiplier * pitchMultiplier, volumes.highDecel}},
    };
    for (const auto& [voice, setting] : voices) {
        if (!voice) continue;
        voice->pitch = setting.first;
        voice->volume = setting.second * fadeInVolume;
        setDoppler(voice);
    }
}
