/*
 * Draws the sky as one screen-covering triangle at the far plane. The constructor builds the
 * program and looks up its uniforms once; each draw then sends every colour and the inverse camera
 * matrix, from which the shader finds each pixel's direction. Construction, drawing and
 * destruction all need the GL context current.
 */
#include "engine/render/SkyPass.h"

#include <epoxy/gl.h>

#include "engine/render/ShaderSources.h"

namespace engine {

// The uniform locations are read from program_, so it has to stay declared before them in the
// class.
SkyPass::SkyPass()
    : program_("sky", shaders::kScreenVertex, shaders::kSkyFragment, "#define AT_FAR_PLANE 1\n"),
      inverseViewProjection_(program_.uniform("uInverseViewProjection")),
      zenith_(program_.uniform("uZenith")),
      horizon_(program_.uniform("uHorizon")),
      ground_(program_.uniform("uGround")),
      cloudColour_(program_.uniform("uCloudColor")),
      cloudiness_(program_.uniform("uCloudiness")),
      sunDirection_(program_.uniform("uSunDirection")),
      sunColour_(program_.uniform("uSunColor")),
      haze_(program_.uniform("uHaze")) {
    // Core profiles draw nothing without a vertex array, even when the shader reads no inputs.
    glGenVertexArrays(1, &emptyVertexArray_);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &emptyVertexArray_); }

// Built on the first call and shared afterwards; fields not set here keep Material's defaults.
const Material& SkyPass::defaultSky() {
    static const Material sky = [] {
        Material m("Default Sky");
        m.shader = MaterialShader::Sky;
        m.color = {0.30f, 0.52f, 0.86f, 1};
        return m;
    }();
    return sky;
}

void SkyPass::draw(const Material& sky, const Matrix4& viewProjection, Vector3 towardsSun, Vector3 sunColour,
                   Color haze) {
    program_.use();
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, viewProjection.inverse().m);
    glUniform3f(zenith_, sky.color.r, sky.color.g, sky.color.b);
    glUniform3f(horizon_, sky.horizonColor.r, sky.horizonColor.g, sky.horizonColor.b);
    glUniform3f(ground_, sky.groundColor.r, sky.groundColor.g, sky.groundColor.b);
    glUniform3f(cloudColour_, sky.cloudColor.r, sky.cloudColor.g, sky.cloudColor.b);
    glUniform1f(cloudiness_, sky.cloudiness);
    glUniform3f(sunDirection_, towardsSun.x, towardsSun.y, towardsSun.z);
    glUniform3f(sunColour_, sunColour.x, sunColour.y, sunColour.z);
    glUniform4f(haze_, haze.r, haze.g, haze.b, haze.a);
    glEnable(GL_DEPTH_TEST);
    // The triangle's depth equals the cleared value of 1.0, so a strict less-than test would
    // reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Reopened because a closed mask would also block later depth clears.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
