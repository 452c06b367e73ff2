#pragma once
// Draws every particle system of a scene as instanced camera-facing quads, after the meshes, with
// depth test on and depth writes off. Per-particle data is gathered into one reused buffer.
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

struct ParticleView {
    Matrix4 viewProjection;
    Vector3 eye, right, up;
    Color fogColour;
    Vector3 fogRange;  // start, end, 1 when on
};

class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void draw(const std::vector<ParticleSystem*>& systems, const ParticleView& view);

private:
    struct Instance {
        float centreSize[4];
        float colour[4];
        float velocityFloor[4];  // velocity, and the height where the particle fades out
    };
    struct Range {
        const ParticleSystem* system;
        std::size_t first, count;
    };
    void gather(const std::vector<ParticleSystem*>& systems, Vector3 eye);
    void sortFarToNear(std::size_t first, std::size_t count, Vector3 eye);
    Vector3 nearest(const Range& range) const;

    ShaderProgram program_;
    unsigned vertexArray_ = 0, cornerBuffer_ = 0, instanceBuffer_ = 0;
    int viewProjection_, eye_, right_, up_, stretch_, additive_, fogColour_, fogRange_;
    std::vector<Instance> instances_;
    std::vector<Range> ranges_;
    std::vector<std::pair<float, std::size_t>> order_;
    std::vector<Instance> sorted_;
};

}  // namespace engine
