/*
 * Builds variants of one lit shader on demand and keeps them for reuse. A variant is turned into
 * preprocessor defines for the compiler and into an array index for the cache. Each program looks
 * up its uniform locations once, right after it is built, so drawing needs no lookups by name.
 */
#include "engine/render/LitPrograms.h"

#include <string>

#include "engine/render/ShaderSources.h"

namespace engine {

namespace {

std::string defines(const LitVariant& v) {
    return "#define UNLIT " + std::to_string(v.unlit ? 1 : 0) + "\n#define TEXTURED " + std::to_string(v.textured) +
           "\n#define SHADOW_MODE " + std::to_string(v.shadowMode) + "\n#define CONTACT_SHADOWS " +
           std::to_string(v.contactShadows ? 1 : 0) + "\n";
}

// Mixed-radix number, unique for each combination within the ranges. Lit, textured 2, shadow mode
// 1 with contact shadows gives ((0 * 3 + 2) * 3 + 1) * 2 + 1 = 15; the largest is 35, the last
// slot of the array.
int index(const LitVariant& v) {
    return ((((v.unlit ? 1 : 0) * 3 + v.textured) * 3 + v.shadowMode) * 2) + (v.contactShadows ? 1 : 0);
}

}  // namespace

LitUniforms::LitUniforms(const ShaderProgram& p)
    : viewProjection(p.uniform("uViewProjection")),
      shadowMatrix(p.uniform("uShadowMatrix")),
      colour(p.uniform("uColor")),
      emission(p.uniform("uEmission")),
      smoothness(p.uniform("uSmoothness")),
      cameraPosition(p.uniform("uCameraPosition")),
      sunDirection(p.uniform("uSunDirection")),
      sunColour(p.uniform("uSunColor")),
      ambientSky(p.uniform("uAmbientSky")),
      ambientEquator(p.uniform("uAmbientEquator")),
      ambientGround(p.uniform("uAmbientGround")),
      fogColour(p.uniform("uFogColor")),
      fogRange(p.uniform("uFogRange")),
      shadowTexel(p.uniform("uShadowTexel")),
      shadowBias(p.uniform("uShadowBias")),
      shadowDistance(p.uniform("uShadowDistance")),
      shadowMap(p.uniform("uShadowMap")),
      textureScale(p.uniform("uTextureScale")),
      surfaceMap(p.uniform("uSurfaceMap")),
      windowGlow(p.uniform("uWindowGlow")),
      skyZenith(p.uniform("uSkyZenith")),
      skyHorizon(p.uniform("uSkyHorizon")),
      skyGround(p.uniform("uSkyGround")),
      contactShadowCount(p.uniform("uContactShadowCount")),
      contactShadowPlace(p.uniform("uContactShadowPlace")),
      contactShadowShape(p.uniform("uContactShadowShape")) {}

// Members are built in declaration order, so program has to stay declared before uniforms, which
// query it.
LitProgram::LitProgram(const std::string& defines)
    : program("lit", shaders::kLitVertex, shaders::kLitFragment, defines), uniforms(program) {}

LitPrograms::LitPrograms() { get({}); }

LitProgram& LitPrograms::get(const LitVariant& variant) {
    // An unlit surface reads no texture and no shadow: one program serves them all.
    const LitVariant key = variant.unlit ? LitVariant{true, 0, 0, false} : variant;
    auto& program = programs_[index(key)];
    // If building throws, the slot stays empty and the next request tries again.
    if (!program) program = std::make_unique<LitProgram>(defines(key));
    return *program;
}

}  // namespace engine
