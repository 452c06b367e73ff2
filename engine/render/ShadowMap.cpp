/*
 * Makes and binds a depth-only frame buffer and works out the matrices to draw into it and read it
 * back. The GL side runs in order: ensure, then beginDrawing, then the casters. fit is static and
 * touches no GL state, but it must get the same size as ensure, or its texel steps will not match
 * the texture.
 */
#include "engine/render/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

namespace engine {

ShadowMap::~ShadowMap() { release(); }

// Needs the GL context current. Zeroing the names makes a second call harmless and forces the next
// ensure to build again.
void ShadowMap::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    size_ = 0;
}

void ShadowMap::ensure(int size) {
    if (size == size_ && texture_) return;
    release();
    size_ = size;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of the depth comparison, which the sampler2DShadow in
    // kLitFragment relies on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so drawing and reading colour are both switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

void ShadowMap::beginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // A scissor box or a closed depth mask left by an earlier pass would limit or block the clear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

ShadowView ShadowMap::fit(Vector3 towardsSun, Vector3 eye, Vector3 forward, float fieldOfView, float aspect,
                          float distance, int size) {
    // A sphere around the slice of the view that gets shadows keeps the map's size fixed as the view turns.
    const float halfHeight = distance * std::tan(fieldOfView * 0.5f * kDeg2Rad);
    // Distance from the slice's middle to a far corner. With distance 100, a 90 degree view and
    // aspect 1, halfHeight is 100 and this is the root of 20000 + 2500, or 150.
    const float corner = std::sqrt(halfHeight * halfHeight * (1 + aspect * aspect) + distance * distance * 0.25f);
    const float radius = std::max(corner, distance * 0.5f);
    const Vector3 centre = eye + forward * (distance * 0.5f);

    // Casters up to this far behind the slice (towards the sun) still throw their shadows into it.
    const float reach = radius + 150.0f;
    // Turns about the world origin, not the camera, so the texel grid stays put while the camera
    // moves.
    const Matrix4 turn = Matrix4::viewFromPose(Vector3::zero(), Quaternion::lookRotation(-towardsSun));
    Vector3 c = turn.multiplyPoint3x4(centre);
    const float texelWorld = 2 * radius / static_cast<float>(size);
    // With texels of 0.25, a centre at 7.3 snaps to 7.25.
    c.x = std::floor(c.x / texelWorld) * texelWorld;
    c.y = std::floor(c.y / texelWorld) * texelWorld;
    const Matrix4 view = Matrix4::translate({-c.x, -c.y, -c.z - reach}) * turn;
    const float depthRange = reach + radius;
    const Matrix4 projection = Matrix4::orthographic(-radius, radius, -radius, radius, 0.0f, depthRange);

    ShadowView shadow;
    shadow.viewProjection = projection * view;
    const Matrix4 toTexture = Matrix4::translate({0.5f, 0.5f, 0.5f}) * Matrix4::scale({0.5f, 0.5f, 0.5f});
    shadow.textureMatrix = toTexture * shadow.viewProjection;
    shadow.texel = 1.0f / static_cast<float>(size);
    shadow.texelWorld = texelWorld;
    // Orthographic depth is linear, so dividing by the range turns metres into 0..1 depth.
    shadow.depthBias = texelWorld / depthRange;
    return shadow;
}

}  // namespace engine
