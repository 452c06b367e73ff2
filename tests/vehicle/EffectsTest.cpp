// Tyre smoke and skid trails, brake lights, the engine sound and one-shot sound objects.
#include <memory>

#include "VehicleFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/vehicle/DestroyAudio.h"
#include "game/vehicle/Vel_BrakeLight.h"
#include "game/vehicle/Vel_CarAudio.h"
#include "game/vehicle/Vel_SkidTrail.h"
#include "game/vehicle/Vel_WheelEffects.h"

namespace vehicletest {
namespace {

constexpr const char* kTrailTemplate = "Test Skid Trail";

int countNamed(engine::Scene& scene, const std::string& name) {
    int count = 0;
    // An object already marked for destruction still sits in the scene, so it is left out of the
    // count.
    scene.forEachObject([&](engine::SceneObject& o) { count += o.name() == name && !o.isPendingDestroy(); });
    return count;
}

class WheelEffects : public VehicleFixture {
protected:
    // Each test starts with a template whose trails last ten seconds. The resource table outlives
    // the test, so the destructor takes the template out again.
    WheelEffects() { useTrailTemplate(10); }
    ~WheelEffects() override { engine::resources().remove<engine::ObjectTemplate>(kTrailTemplate); }

    // Registering again under the same name replaces the template, which lets a test choose
    // another time before it builds its car.
    void useTrailTemplate(float persistTime) {
        auto prototypes = std::make_unique<engine::Scene>(nullptr, "Prototypes");
        engine::SceneObject& trail = prototypes->createObject("Skid Trail");
        trail.addComponent<Vel_SkidTrail>().m_PersistTime = persistTime;
        // The template takes over the prototype scene. The trail reference stays valid because
        // only the owning pointer moves, not the scene that holds the object.
        engine::resources().add(kTrailTemplate,
                                std::make_shared<engine::ObjectTemplate>(kTrailTemplate, std::move(prototypes), trail));
    }

    // Builds a car root with smoke and wheel as siblings. The smoke has to exist before the
    // closing step, in which the wheel effects start and look for it; without smoke the pointer
    // stays null.
    Vel_WheelEffects& wheelEffects(bool withSmoke = true) {
        engine::SceneObject& root = scene.createObject("Car");
        if (withSmoke) smoke = &scene.createObject("Smoke", &root).addComponent<engine::ParticleSystem>();
        engine::SceneObject& wheel = scene.createObject("Wheel", &root);
        wheel.addComponent<engine::Wheel>().radius = 0.3f;
        source = &wheel.addComponent<engine::AudioSource>();
        Vel_WheelEffects& effects = wheel.addComponent<Vel_WheelEffects>();
        effects.SkidTrailTemplate = engine::Resource<engine::ObjectTemplate>(kTrailTemplate);
        steps(1);
        return effects;
    }

    engine::ParticleSystem* smoke = nullptr;
    engine::AudioSource* source = nullptr;
};

// EmitTyreSmoke is called every step while the wheel slips. Five calls must add five particles but
// reuse the one trail, which rides along as a child of the wheel.
TEST_F(WheelEffects, ASlippingWheelGetsOneTrailAndOneParticlePerStep) {
    Vel_WheelEffects& effects = wheelEffects();
    for (int i = 0; i < 5; ++i) {
        effects.EmitTyreSmoke();
        steps(1);
    }
    EXPECT_TRUE(effects.skidding);
    EXPECT_EQ(countNamed(scene, "Skid Trail(Clone)"), 1);
    EXPECT_EQ(effects.m_SkidTrail->parent(), &effects.object());
    EXPECT_EQ(smoke->particleCount(), 5);
    EXPECT_FALSE(smoke->isPlaying()) << "the smoke only comes from the emitted particles";
}

TEST_F(WheelEffects, AFinishedTrailStaysInTheWorldForTenSeconds) {
    Vel_WheelEffects& effects = wheelEffects();
    effects.EmitTyreSmoke();
    steps(1);
    // The reference is taken before the trail is let go, so the test can still watch it. It turns
    // false once the object is destroyed.
    engine::Ref<engine::SceneObject> trail = effects.m_SkidTrail;
    effects.EndSkidTrail();
    EXPECT_FALSE(effects.skidding);
    EXPECT_EQ(trail->parent()->name(), "Skid Trails - Detached");
    // The two waits bracket the ten seconds: the trail is still there at 9.9 s and gone by 10.1 s.
    seconds(9.9f);
    EXPECT_TRUE(trail);
    seconds(0.2f);
    EXPECT_FALSE(trail);
}

TEST_F(WheelEffects, AShorterPersistTimeRemovesTheTrailSooner) {
    useTrailTemplate(2);
    Vel_WheelEffects& effects = wheelEffects();
    effects.EmitTyreSmoke();
    steps(1);
    engine::Ref<engine::SceneObject> trail = effects.m_SkidTrail;
    effects.EndSkidTrail();
    // Just past the template's two seconds and far short of ten, so this passes only if the time
    // comes from the template.
    seconds(2.2f);
    EXPECT_FALSE(trail);
}

TEST_F(WheelEffects, SkidSoundNeedsAnEnabledSource) {
    Vel_WheelEffects& effects = wheelEffects();
    source->setEnabled(false);
    effects.PlayAudio();
    EXPECT_FALSE(effects.PlayingAudio);
    source->setEnabled(true);
    effects.PlayAudio();
    EXPECT_TRUE(effects.PlayingAudio);
    effects.StopAudio();
    EXPECT_FALSE(effects.PlayingAudio);
}

TEST_F(WheelEffects, ACarWithoutSmokeWarnsAndStillLeavesTrails) {
    // The capture must exist before the car is built, because the warning is logged while the
    // wheel effects start.
    engine::LogCapture log;
    Vel_WheelEffects& effects = wheelEffects(false);
    EXPECT_TRUE(log.contains(" no particle system found on car to generate smoke particles"));
    effects.EmitTyreSmoke();
    steps(1);
    EXPECT_TRUE(effects.skidding);
    EXPECT_EQ(countNamed(scene, "Skid Trail(Clone)"), 1);
}

class BrakeLight : public VehicleFixture {
protected:
    // The material is registered under a shared name, so it is removed again after the test.
    ~BrakeLight() override { engine::resources().remove<engine::Material>("Test Brake"); }
};

TEST_F(BrakeLight, GlowsWhileBrakingAndGoesDarkHalfASecondAfter) {
    auto material = std::make_shared<engine::Material>("Test Brake");
    engine::resources().add("Test Brake", material);
    Vel_CarController& c = car(false, {0, 5, 0}, false);
    engine::SceneObject& lamp = scene.createObject("Lamp", &c.object());
    lamp.addComponent<engine::MeshRenderer>().materials = {engine::Resource<engine::Material>("Test Brake")};
    auto& light = lamp.addComponent<Vel_BrakeLight>();
    light.opponentCar = true;
    light.materialIndex = 0;
    light._colorBrakeOn = engine::Color::red();
    light._colorReverse = engine::Color::white();
    light._colorBrakeOff = engine::Color::black();
    steps(1);
    EXPECT_TRUE(material->isKeywordEnabled("_EMISSION"));
    c.BrakeInput = 1;
    steps(1);
    EXPECT_EQ(material->getColor("_EmissionColor"), engine::Color::red());
    // BrakeInput is still 1 here, so white shows that the reverse colour wins over the brake
    // colour.
    c.reversing = true;
    steps(1);
    EXPECT_EQ(material->getColor("_EmissionColor"), engine::Color::white());
    c.BrakeInput = 0;
    // After the brake is released the lamp keeps its last colour: still white after 20 steps, dark
    // by 30, which brackets the half-second hold.
    steps(20);
    EXPECT_EQ(material->getColor("_EmissionColor"), engine::Color::white());
    steps(10);
    EXPECT_EQ(material->getColor("_EmissionColor"), engine::Color::black());
}

struct BlendCase {
    float revs;
    float accel;
    Vel_CarAudio::Blend expected;
};

class EngineBlend : public ::testing::TestWithParam<BlendCase> {};

// Each voice is its rev share times its throttle share. Revs 0.5 lie halfway between 0.2 and 0.8,
// so both shares are 0.75 and each voice gets 0.75 * 0.75 = 0.5625. Outside that range the shares
// are held at 0 or 1, so revs 1.2 play the high voices alone.
TEST_P(EngineBlend, HighVoicesComeInBetweenRevs02And08) {
    const auto b = Vel_CarAudio::blend(GetParam().revs, GetParam().accel);
    const auto& e = GetParam().expected;
    EXPECT_NEAR(b.lowAccel, e.lowAccel, 1e-5f);
    EXPECT_NEAR(b.lowDecel, e.lowDecel, 1e-5f);
    EXPECT_NEAR(b.highAccel, e.highAccel, 1e-5f);
    EXPECT_NEAR(b.highDecel, e.highDecel, 1e-5f);
}

// Halfway: high 0.5 bends to 0.75, low 0.5 to 0.75; throttle 0.5 likewise.
INSTANTIATE_TEST_SUITE_P(Revs, EngineBlend,
                         ::testing::Values(BlendCase{0.2f, 1, {1, 0, 0, 0}}, BlendCase{0.8f, 1, {0, 0, 1, 0}},
                                           BlendCase{1.2f, 0, {0, 0, 0, 1}},
                                           BlendCase{0.5f, 0.5f, {0.5625f, 0.5625f, 0.5625f, 0.5625f}}));

// The pitch rises by 5 per unit of revs from 1, giving 3.5 at 0.5. Revs 1.4 would give 8 but are
// held at 6.
TEST(EnginePitch, RisesWithRevsUpToTheCeiling) {
    Vel_CarAudio audio;
    EXPECT_FLOAT_EQ(audio.lowPitch(0), 1);
    EXPECT_FLOAT_EQ(audio.lowPitch(0.5f), 3.5f);
    EXPECT_FLOAT_EQ(audio.lowPitch(1.4f), 6);
}

class EngineSound : public VehicleFixture {
protected:
    Vel_CarAudio& carAudio() {
        // The tagged camera is the listener whose distance decides whether the car has voices, so
        // it is in place before the car.
        camera = &scene.createObject("Camera");
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>();
        Vel_CarController& c = car(false, {0, 5, 0}, false);
        engine::SceneObject& click = scene.createObject("Shift Click", &c.object());
        auto& audio = c.object().addComponent<Vel_CarAudio>();
        audio.shiftSource = &click.addComponent<engine::AudioSource>();
        audio.shiftSource->clip = engine::Resource<engine::AudioClip>("Gear Click");
        gearText = &scene.createObject("Gear Text").addComponent<engine::Text>();
        return audio;
    }
    // Counts the sources on the car object itself. The shift click sits on a child, so it does not
    // add to the four engine voices.
    int voices(Vel_CarAudio& audio) {
        return static_cast<int>(audio.object().getComponents<engine::AudioSource>().size());
    }
    engine::SceneObject* camera = nullptr;
    engine::Text* gearText = nullptr;
};

TEST_F(EngineSound, VoicesExistOnlyWithinTheAudibleRangeAndFadeIn) {
    Vel_CarAudio& audio = carAudio();
    steps(1);
    EXPECT_EQ(voices(audio), 4);
    EXPECT_TRUE(audio.m_StartedSound);
    seconds(1);
    // The fade-in gains about 0.4 per second, so one second is far from full volume.
    EXPECT_NEAR(audio.fadeInVolume, 0.4f, 0.02f);
    camera->transform().setPosition({0, 0, 501});
    steps(2);
    EXPECT_FALSE(audio.m_StartedSound);
    EXPECT_EQ(voices(audio), 0);
    // The two camera positions lie on either side of the audible limit. With the car 5 above the
    // origin, 499 along z is a distance of about 499.03, still inside 500.
    camera->transform().setPosition({0, 0, 499});
    steps(1);
    EXPECT_EQ(voices(audio), 4);
    EXPECT_LT(audio.fadeInVolume, 0.05f) << "fades in again";
}

TEST_F(EngineSound, EveryGearTextChangeClicksOnce) {
    Vel_CarAudio& audio = carAudio();
    steps(1);
    gearText->text = "N";
    steps(1);
    EXPECT_TRUE(audio.shiftSource->isPlaying()) << "N after the empty start text";
    // Stopping the click by hand means that a source playing later can only come from a new click.
    // The next step leaves the text unchanged and must stay silent.
    audio.shiftSource->Stop();
    steps(1);
    EXPECT_FALSE(audio.shiftSource->isPlaying());
    gearText->text = "1";
    steps(1);
    EXPECT_TRUE(audio.shiftSource->isPlaying());
}

TEST_F(VehicleFixture, OneShotSoundObjectsRemoveThemselvesWhenDone) {
    engine::SceneObject& sound = scene.createObject("Audio Clip - Nitro");
    auto& source = sound.addComponent<engine::AudioSource>();
    source.clip = engine::Resource<engine::AudioClip>("Gear Click");
    // Playback starts before DestroyAudio is added, so the object is still there after the first
    // step and goes only once the clip has had time to end.
    source.Play();
    sound.addComponent<DestroyAudio>();
    engine::Ref<engine::SceneObject> handle = &sound;
    steps(1);
    EXPECT_TRUE(handle);
    seconds(3);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace vehicletest
