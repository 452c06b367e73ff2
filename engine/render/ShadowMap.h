#pragma once
// The sun's shadow map: a depth texture seen from the sun, covering the part of the view within the
// quality level's shadow distance. Its placement snaps to whole texels so edges do not crawl as the
// camera moves.
#include "engine/math/Matrix4.h"

namespace engine {

struct ShadowView {
    Matrix4 viewProjection;  // world to the sun's clip space
    Matrix4 textureMatrix;   // world to shadow-map texture coordinates and depth (0..1)
    float depthBias = 0;     // one texel-sized step of depth
    float texel = 0;         // one texel in texture coordinates
    float texelWorld = 0;    // one texel in metres
};

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    void ensure(int size);
    int size() const { return size_; }
    unsigned texture() const { return texture_; }
    // Binds the map's frame buffer, clears it and sets the viewport.
    void beginDrawing() const;

    // The sun's view for a camera at eye looking along forward with the given vertical field of view.
    static ShadowView fit(Vector3 towardsSun, Vector3 eye, Vector3 forward, float fieldOfView, float aspect,
                          float distance, int size);

private:
    void release();
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    int size_ = 0;
};

}  // namespace engine
