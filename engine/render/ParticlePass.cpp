/*
 * Turns the particles of all systems into one instance array and draws it with one instanced call
 * per system. gather() fills the array, sorts blended systems internally and then orders the
 * systems themselves; draw() uploads the result once and points the attributes at one range after
 * another. The vectors are members so that their memory is reused from frame to frame.
 */
#include "engine/render/ParticlePass.h"

#include <epoxy/gl.h>

#include "engine/core/Transform.h"
#include "engine/render/ShaderSources.h"

namespace engine {

ParticlePass::ParticlePass()
    : program_("particles", shaders::kParticleVertex, shaders::kParticleFragment),
      viewProjection_(program_.uniform("uViewProjection")),
      eye_(program_.uniform("uCameraPosition")),
      right_(program_.uniform("uCameraRight")),
      up_(program_.uniform("uCameraUp")),
      stretch_(program_.uniform("uStretch")),
      additive_(program_.uniform("uAdditive")),
      fogColour_(program_.uniform("uFogColor")),
      fogRange_(program_.uniform("uFogRange")) {
    // Two triangles that form a square from -1 to 1, shared by all particles.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &cornerBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound during this call, so attribute 0 stays on the
    // corners when draw() binds the instance buffer.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    for (unsigned location = 1; location <= 3; ++location) {
        glEnableVertexAttribArray(location);
        // Divisor 1 advances these attributes once per particle instead of once per corner. Their
        // pointers are set in draw(), as they differ for each range.
        glVertexAttribDivisor(location, 1);
    }
}

ParticlePass::~ParticlePass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &cornerBuffer_);
    glDeleteBuffers(1, &instanceBuffer_);
}

namespace {
// Squared distances sort the same way as distances and need no square root.
float distanceSquared(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return dot(d, d);
}
}  // namespace

// Blended particles are drawn back to front: systems by their nearest particle, particles by distance.
void ParticlePass::gather(const std::vector<ParticleSystem*>& systems, Vector3 eye) {
    instances_.clear();
    ranges_.clear();
    for (const ParticleSystem* system : systems) {
        // Skipping empty systems guarantees that a range has at least one particle, which
        // nearest() relies on to find the last one.
        if (system->particles().empty()) continue;
        const std::size_t first = instances_.size();
        const Matrix4 local = system->worldSpace ? Matrix4::identity() : system->transform().renderLocalToWorld();
        for (const Particle& p : system->particles()) {
            // simulate() removes particles once their age reaches their lifetime, so t stays below
            // 1: age 0.5 of lifetime 2 gives 0.25.
            const float t = p.age / p.lifetime;
            const Vector3 at = local.multiplyPoint3x4(p.position);
            const Vector3 v = local.multiplyVector(p.velocity);
            const Color c = lerp(system->startColor, system->endColor, t);
            const float size = p.size * system->sizeOverLifetime.evaluate(t);
            instances_.push_back({{at.x, at.y, at.z, size}, {c.r, c.g, c.b, c.a}, {v.x, v.y, v.z, p.floor}});
        }
        const std::size_t count = instances_.size() - first;
        // Additive particles give the same sum in any order, so they are not sorted.
        if (system->blend == ParticleBlend::Alpha) sortFarToNear(first, count, eye);
        ranges_.push_back({system, first, count});
    }
    // A stable sort keeps systems at equal distance in list order, so they do not swap places
    // between frames.
    std::stable_sort(ranges_.begin(), ranges_.end(), [this, eye](const Range& a, const Range& b) {
        return distanceSquared(nearest(a), eye) > distanceSquared(nearest(b), eye);
    });
}

// Sorts small pairs of distance and index, then moves the larger instances once. Squared distances
// 4, 25, 9 come out as 25, 9, 4. The copy through sorted_ is needed because writing in place would
// overwrite instances still to be read.
void ParticlePass::sortFarToNear(std::size_t first, std::size_t count, Vector3 eye) {
    order_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const float* c = instances_[first + i].centreSize;
        order_.push_back({distanceSquared({c[0], c[1], c[2]}, eye), first + i});
    }
    std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    sorted_.clear();
    for (const auto& entry : order_) sorted_.push_back(instances_[entry.second]);
    std::copy(sorted_.begin(), sorted_.end(), instances_.begin() + static_cast<long>(first));
}

// After sorting, the last particle of a blended range is its nearest.
Vector3 ParticlePass::nearest(const Range& range) const {
    const float* c = instances_[range.first + range.count - 1].centreSize;
    return {c[0], c[1], c[2]};
}

void ParticlePass::draw(const std::vector<ParticleSystem*>& systems, const ParticleView& view) {
    gather(systems, view.eye);
    if (instances_.empty()) return;
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, view.viewProjection.m);
    glUniform3f(eye_, view.eye.x, view.eye.y, view.eye.z);
    glUniform3f(right_, view.right.x, view.right.y, view.right.z);
    glUniform3f(up_, view.up.x, view.up.y, view.up.z);
    glUniform3f(fogColour_, view.fogColour.r, view.fogColour.g, view.fogColour.b);
    glUniform3f(fogRange_, view.fogRange.x, view.fogRange.y, view.fogRange.z);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Particles are still tested against the depth of the meshes, but do not hide one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const Range& range : ranges_) {
        // The attribute pointers carry the start of the range, as the draw call has no argument
        // for a first instance. An instance is 12 floats or 48 bytes, so a range that starts at
        // 100 begins at byte 4800.
        const std::size_t base = range.first * sizeof(Instance);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<const void*>(base));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + offsetof(Instance, colour)));
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + offsetof(Instance, velocityFloor)));
        const bool additive = range.system->blend == ParticleBlend::Additive;
        // Additive blending keeps the full background and adds the colour times alpha; alpha
        // blending first dims the background by 1 - alpha.
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glUniform1i(additive_, additive ? 1 : 0);
        glUniform1f(stretch_, range.system->render == ParticleRender::Stretched ? range.system->stretch : 0.0f);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(range.count));
    }
    // A depth mask left off would also keep later draws and depth clears from writing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
