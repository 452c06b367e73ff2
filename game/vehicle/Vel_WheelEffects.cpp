#include "game/vehicle/Vel_WheelEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Trail.h"
#include "game/common/ObjectRoot.h"

LANEWAY_COMPONENT(Vel_WheelEffects) {
    t.field("SkidTrailTemplate", &Vel_WheelEffects::SkidTrailTemplate);
    t.field("skidParticles", &Vel_WheelEffects::skidParticles);
    t.field("skidding", &Vel_WheelEffects::skidding);
    t.field("PlayingAudio", &Vel_WheelEffects::PlayingAudio);
    t.operation("EmitTyreSmoke", &Vel_WheelEffects::EmitTyreSmoke);
    t.operation("PlayAudio", &Vel_WheelEffects::PlayAudio);
    t.operation("StopAudio", &Vel_WheelEffects::StopAudio);
    t.operation("EndSkidTrail", &Vel_WheelEffects::EndSkidTrail);
}

namespace {
constexpr const char* kDetachedParentName = "Skid Trails - Detached";
constexpr float kPlacedMetres = 5;  // in one frame: far beyond any car's speed
constexpr float kSmokeLift = 0.45f;  // the largest puff's starting radius

}  // namespace

engine::SceneObject* Vel_WheelEffects::skidTrailsDetachedParent(engine::Scene& scene) {
    static engine::Ref<engine::SceneObject> shared;
    if (!shared || &shared->scene() != &scene) shared = scene.find(kDetachedParentName);
    return shared.get();
}

void Vel_WheelEffects::onStart() {
    skidParticles = rootOf(object()).getComponentInChildren<engine::ParticleSystem>();
    if (skidParticles) skidParticles->Stop();
    else engine::log::warning(" no particle system found on car to generate smoke particles");
    m_WheelCollider = object().getComponent<engine::Wheel>();
    m_AudioSource = object().getComponent<engine::AudioSource>();
    PlayingAudio = false;
    if (!skidTrailsDetachedParent(scene())) scene().createObject(kDetachedParentName);
}

// Without a smoke system the wheel still leaves its trail.
void Vel_WheelEffects::EmitTyreSmoke() {
    if (engine().nothingDraws()) return;
    if (skidParticles) {
        if (m_WheelCollider) {
            const engine::Wheel& wheel = *m_WheelCollider;
            // Puffs start on the road, not half under it: the emitter sits a puff's radius above the
            // tyre's contact point (the ground cut the smoke flat).
            skidParticles->transform().setPosition(wheel.worldPosition() - transform().up() * (wheel.radius - kSmokeLift));
        }
        skidParticles->Emit(1);
    }
    if (!skidding) startRoutine(startSkidTrail());
}

engine::Routine Vel_WheelEffects::startSkidTrail() {
    skidding = true;
    m_SkidTrail.reset();
    auto trailTemplate = SkidTrailTemplate.get();
    if (trailTemplate) m_SkidTrail = &trailTemplate->instantiate(scene());
    while (!m_SkidTrail) co_await engine::nextFrame();
    m_SkidTrail->setParent(&object(), false);
    const float radius = m_WheelCollider ? m_WheelCollider->radius : 0;
    m_SkidTrail->transform().setLocalPosition({0, -radius, 0});
    m_SkidTrail->transform().setLocalRotation({});
    // The trail was made at the origin: it starts under the wheel, not with a streak from there.
    if (auto* trail = m_SkidTrail->getComponent<engine::Trail>()) trail->Clear();
}

// A wheel that jumps (its car placed on the grid or put back on the road) ends its trail there: a
// trail follows the road the tyre slid on, never a straight line across the track.
void Vel_WheelEffects::onLateUpdate() {
    // Without drawing no trail is ever started.
    if (engine().nothingDraws()) return;
    const engine::Vector3 at = transform().position();
    if (skidding && engine::distance(at, lastPosition_) > kPlacedMetres) EndSkidTrail();
    lastPosition_ = at;
}

void Vel_WheelEffects::EndSkidTrail() {
    if (!skidding) return;
    skidding = false;
    if (!m_SkidTrail) return;
    m_SkidTrail->setParent(skidTrailsDetachedParent(scene()), true);
    scene().destroy(*m_SkidTrail, kDetachedTrailLifetime);
}

void Vel_WheelEffects::PlayAudio() {
    if (!m_AudioSource || !m_AudioSource->enabled()) return;
    m_AudioSource->Play();
    PlayingAudio = true;
}

void Vel_WheelEffects::StopAudio() {
    if (m_AudioSource) m_AudioSource->Stop();
    PlayingAudio = false;
}
