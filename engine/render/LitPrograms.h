#pragma once
// The lit surface shader built once per combination of what a draw needs (unlit or lit, which
// texture projection, which shadows), so a software rasteriser shades no branch it does not take.
#include <array>
#include <memory>

#include "engine/render/ShaderProgram.h"

namespace engine {

struct LitVariant {
    bool unlit = false;
    int textured = 0;    // 0 none, 1 every face, 2 walls only
    int shadowMode = 0;  // 0 none, 1 one tap, 2 filtered
    bool contactShadows = false;
};

struct LitUniforms {
    int viewProjection, shadowMatrix, colour, emission, smoothness, cameraPosition, sunDirection, sunColour, ambientSky,
        ambientEquator, ambientGround, fogColour, fogRange, shadowTexel, shadowBias, shadowDistance, shadowMap,
        textureScale, surfaceMap, windowGlow, skyZenith, skyHorizon, skyGround, contactShadowCount, contactShadowPlace,
        contactShadowShape;
    explicit LitUniforms(const ShaderProgram& p);
};

struct LitProgram {
    ShaderProgram program;
    LitUniforms uniforms;
    long pass = -1;  // the pass whose scene uniforms it holds
    explicit LitProgram(const std::string& defines);
};

class LitPrograms {
public:
    // Compiles the plainest variant; throws std::runtime_error when the context cannot run it.
    LitPrograms();
    // Compiled on first use (a scene needs a few of them).
    LitProgram& get(const LitVariant& variant);

private:
    static constexpr int kVariants = 2 * 3 * 3 * 2;
    std::array<std::unique_ptr<LitProgram>, kVariants> programs_;
};

}  // namespace engine
