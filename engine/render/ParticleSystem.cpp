/*
 * Simulates the particles on the CPU. The frame update calls simulate(), which turns the emission
 * rate into whole particles, has Emit() spawn them and then ages and moves the living ones. The
 * particles lie unordered in one vector that the drawing side reads. Being enabled puts the system
 * in the scene's render list, and being disabled takes it out, while its particles stay.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// The numbers must follow the order of the enumerators in the header.
LANEWAY_ENUM(ParticleShape, {{"Point", 0}, {"Sphere", 1}, {"Box", 2}, {"Cone", 3}});
LANEWAY_ENUM(ParticleRender, {{"Billboard", 0}, {"Stretched", 1}});
LANEWAY_ENUM(ParticleBlend, {{"Alpha", 0}, {"Additive", 1}});

LANEWAY_COMPONENT(ParticleSystem) {
    t.field("playOnAwake", &ParticleSystem::playOnAwake);
    t.field("emissionRate", &ParticleSystem::emissionRate);
    t.field("maxParticles", &ParticleSystem::maxParticles);
    t.field("lifetime", &ParticleSystem::lifetime);
    t.field("startSpeed", &ParticleSystem::startSpeed);
    t.field("startSize", &ParticleSystem::startSize);
    t.field("startColor", &ParticleSystem::startColor);
    t.field("endColor", &ParticleSystem::endColor);
    t.field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    t.field("gravity", &ParticleSystem::gravity);
    t.field("drag", &ParticleSystem::drag);
    t.field("shape", &ParticleSystem::shape);
    t.field("shapeSize", &ParticleSystem::shapeSize);
    t.field("coneAngle", &ParticleSystem::coneAngle);
    t.field("worldSpace", &ParticleSystem::worldSpace);
    t.field("render", &ParticleSystem::render);
    t.field("stretch", &ParticleSystem::stretch);
    t.field("blend", &ParticleSystem::blend);
    t.operation("Play", &ParticleSystem::Play);
    t.operation("Stop", &ParticleSystem::Stop);
    t.operation("Clear", &ParticleSystem::Clear);
    t.operation("Emit", &ParticleSystem::Emit);
    t.property("isPlaying", &ParticleSystem::isPlaying);
    t.property("particleCount", &ParticleSystem::particleCount);
}

void ParticleSystem::onCreate() {
    static std::uint32_t seeds = 0x9e3779b9u;
    // Steps a seed shared by the process, so that systems created one after another do not run the
    // same stream. The lowest bit is set because xorshift would stay at zero forever.
    seeds = seeds * 1664525u + 1013904223u;
    randomState_ = seeds | 1u;
    // Reserved once: emitting never allocates.
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    if (playOnAwake) Play();
}

void ParticleSystem::onEnable() { renderWorld(scene()).particleSystems.add(*this); }
void ParticleSystem::onDisable() { renderWorld(scene()).particleSystems.remove(*this); }
void ParticleSystem::onUpdate() { simulate(time().deltaTime()); }

void ParticleSystem::Play() { playing_ = true; }

void ParticleSystem::Stop() {
    playing_ = false;
    // Drops the unfinished fraction of a particle, so a later Play starts counting from zero.
    emissionDebt_ = 0;
}

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::random01() {
    // xorshift32: the particles' own stream, so effects never shift the game's random numbers.
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(randomState_ >> 8) / static_cast<float>(1u << 24);
}

// Draws points in a cube until one lies in the unit ball. The ball fills about 52% of the cube, so
// it takes about two tries on average.
Vector3 ParticleSystem::randomInsideSphere() {
    for (;;) {
        const Vector3 p{random01() * 2 - 1, random01() * 2 - 1, random01() * 2 - 1};
        if (p.sqrLength() <= 1) return p;
    }
}

void ParticleSystem::spawn(Vector3 origin, Vector3 forward, Vector3 right, Vector3 up) {
    Vector3 offset, direction = forward;
    switch (shape) {
    case ParticleShape::Point: break;
    case ParticleShape::Sphere:
        offset = randomInsideSphere() * shapeSize.x;
        // Particles fly outwards from the centre; one born exactly there has no outward direction
        // and takes forward.
        direction = normalized(offset).sqrLength() > 0 ? normalized(offset) : forward;
        break;
    case ParticleShape::Box:
        // Centred on the origin: a size of 4 gives offsets from -2 to 2. The direction stays
        // forward.
        offset = right * ((random01() - 0.5f) * shapeSize.x) + up * ((random01() - 0.5f) * shapeSize.y) +
                 forward * ((random01() - 0.5f) * shapeSize.z);
        break;
    case ParticleShape::Cone: {
        // The tangent grows without bound towards 90 degrees, hence the limit of 89.
        const float spread = std::tan(std::clamp(coneAngle, 0.0f, 89.0f) * kDeg2Rad);
        // The square root spreads directions evenly over the disc: a quarter of them fall within
        // half the radius, as that holds a quarter of the area.
        const float angle = random01() * 2 * kPi, radius = std::sqrt(random01()) * spread;
        direction = normalized(forward + right * (std::cos(angle) * radius) + up * (std::sin(angle) * radius));
        break;
    }
    }
    Particle p;
    p.position = origin + offset;
    p.velocity = direction * randomIn(startSpeed);
    // The minimum keeps the division of age by lifetime valid when drawing.
    p.lifetime = std::max(randomIn(lifetime), 0.01f);
    const bool rises = gravity <= 0 && p.velocity.y >= -0.01f;
    if (worldSpace && rises && render == ParticleRender::Billboard && blend == ParticleBlend::Alpha) p.floor = origin.y;
    p.size = randomIn(startSize);
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    const bool world = worldSpace;
    const Vector3 origin = world ? t.position() : Vector3::zero();
    const Vector3 forward = world ? t.forward() : Vector3::forward();
    const Vector3 right = world ? t.right() : Vector3::right();
    const Vector3 up = world ? t.up() : Vector3::up();
    // With a limit of 500 and 490 alive, Emit(30) adds 10. If the limit was lowered below the
    // living count, room is negative and the loop does not run.
    const int room = std::max(maxParticles, 0) - particleCount();
    for (int i = 0; i < std::min(count, room); ++i) spawn(origin, forward, right, up);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    if (playing_) {
        // Carries fractions between frames: a rate of 10 at 0.016 s adds 0.16 a frame, so the
        // seventh frame reaches 1.12, emits one and keeps 0.12.
        emissionDebt_ += emissionRate * dt;
        const int due = static_cast<int>(emissionDebt_);
        emissionDebt_ -= static_cast<float>(due);
        if (due > 0) Emit(due);
    }
    const Vector3 fall{0, -9.81f * gravity * dt, 0};
    // Without the lower bound a long frame would reverse the motion: drag 5 over 0.3 s gives -0.5.
    const float damping = std::max(0.0f, 1 - drag * dt);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, and i stays put so that the moved one is simulated
            // too. This changes the order of the particles.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = (p.velocity + fall) * damping;
        p.position += p.velocity * dt;
        ++i;
    }
}

}  // namespace engine
