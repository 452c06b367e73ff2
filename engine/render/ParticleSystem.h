#pragma once
// Camera-facing particles simulated on the CPU every frame: tyre smoke, nitro flames, rain, snow.
// Particles are born at the object's position (move the object to move the emitter), within the
// emission shape, flying along its forward axis.
//
// Registered as "ParticleSystem": playOnAwake, emissionRate (per second while playing), maxParticles,
// lifetime, startSpeed, startSize (each a [min, max] range), startColor, endColor (colour at death),
// sizeOverLifetime (curve over 0..1 of the life), gravity (multiple of 9.81 m/s² downwards), drag,
// shape (Point, Sphere, Box, Cone), shapeSize (sphere radius in x; box size), coneAngle (degrees),
// worldSpace (false: particles move with the object), render (Billboard, Stretched), stretch
// (seconds of travel a stretched particle covers), blend (Alpha, Additive).
// Operations: Play, Stop (no new particles; the living ones fade out), Clear, Emit(int).
// Property: isPlaying, particleCount.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderList.h"

namespace engine {

enum class ParticleShape { Point, Sphere, Box, Cone };
enum class ParticleRender { Billboard, Stretched };
enum class ParticleBlend { Alpha, Additive };

struct Particle {
    Vector3 position;  // world, or local to the object when not worldSpace
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    // Smoke and dust fade out where they meet the ground they rose from; falling ones never do.
    float floor = -1e30f;
};

class ParticleSystem : public Component, public RenderListEntry {
public:
    bool playOnAwake = true;
    float emissionRate = 10;
    int maxParticles = 500;
    Vector2 lifetime{1, 2};
    Vector2 startSpeed{1, 2};
    Vector2 startSize{0.3f, 0.5f};
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    Curve sizeOverLifetime = Curve::constant(1);
    float gravity = 0;
    float drag = 0;
    ParticleShape shape = ParticleShape::Cone;
    Vector3 shapeSize{1, 1, 1};
    float coneAngle = 20;
    bool worldSpace = true;
    ParticleRender render = ParticleRender::Billboard;
    float stretch = 0.05f;
    ParticleBlend blend = ParticleBlend::Alpha;

    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Simulates dt seconds (the frame update does this with the frame time).
    void simulate(float dt);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    float random01();
    float randomIn(Vector2 range) { return range.x + (range.y - range.x) * random01(); }
    Vector3 randomInsideSphere();
    void spawn(Vector3 origin, Vector3 forward, Vector3 right, Vector3 up);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float emissionDebt_ = 0;
    std::uint32_t randomState_ = 0;
};

}  // namespace engine
