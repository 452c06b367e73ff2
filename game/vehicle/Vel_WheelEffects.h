#pragma once
// One wheel's tyre smoke, skid trail and skid sound, switched by the car controller each physics
// step while the wheel slips. The car's one smoke particle system is moved to each slipping wheel
// in turn.
#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/ResourceStore.h"
#include "engine/physics/Wheel.h"
#include "engine/render/ParticleSystem.h"

class Vel_WheelEffects : public engine::Component {
public:
    engine::Resource<engine::ObjectTemplate> SkidTrailTemplate;
    engine::Ref<engine::ParticleSystem> skidParticles;
    bool skidding = false;
    bool PlayingAudio = false;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::SceneObject> m_SkidTrail;
    engine::Ref<engine::Wheel> m_WheelCollider;

    // The scene object "Skid Trails - Detached" that collects finished trails, shared by every wheel.
    static engine::SceneObject* skidTrailsDetachedParent(engine::Scene& scene);

    void EmitTyreSmoke();
    void PlayAudio();
    void StopAudio();
    void EndSkidTrail();

    void onStart() override;
    void onLateUpdate() override;

    static constexpr float kDetachedTrailLifetime = 10;

private:
    engine::Routine startSkidTrail();
    engine::Vector3 lastPosition_;
};
