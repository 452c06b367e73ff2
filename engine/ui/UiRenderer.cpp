/*
 * Draws every kind of rectangle with one shader program, because each vertex carries its
 * rectangle's shape and a factor that mixes the texture in. The constructor records the vertex
 * layout once. Each draw then uploads the whole list in one go and walks its runs, taking the
 * texture for each from the cache. The frame counter passed along is the clock by which the cache
 * ages its copies.
 */
#include "engine/ui/UiRenderer.h"

#include <cstddef>

#include <epoxy/gl.h>

namespace engine {

namespace {

// Window pixels (y down) to clip space; the quad's own rectangle goes along for the fragment stage.
const char* const kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aTextured;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out float vTextured;
void main() {
    vUv = aUv;
    vTextured = aTextured;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Coverage from the signed distance to the rounded rectangle (shape: half size, corner radius,
// softness): a one-pixel ramp at the edge, or a wider one for soft shadows.
const char* const kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in float vTextured;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    float radius = vShape.z;
    vec2 q = abs(vLocal) - vShape.xy + radius;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float coverage = clamp(0.5 - outside / (vShape.w + 1.0), 0.0, 1.0);
    vec4 colour = vColor * mix(vec4(1.0), texture(uTexture, vUv), vTextured);
    fragColor = vec4(colour.rgb, colour.a * coverage);
}
)";

// Location 4 is set up from the offset of halfSize alone, so a member moved in between would hand
// the shader wrong values without any GL error. In the shader, softness 0 gives coverage 1 half a
// pixel inside the edge, 0.5 on it and 0 half a pixel outside; softness 9 stretches that to five
// pixels each way.
static_assert(offsetof(UiVertex, cornerRadius) == offsetof(UiVertex, halfSize) + 2 * sizeof(float) &&
                  offsetof(UiVertex, softness) == offsetof(UiVertex, halfSize) + 3 * sizeof(float),
              "the shape attribute reads half size, corner radius and softness as one vec4");

// Works on whatever vertex array and array buffer are bound: GL stores the bound buffer with the
// attribute, so both binds must come first. The offset travels as a pointer only because GL's
// signature asks for one.
void floatAttribute(unsigned location, int components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

// The uniform locations are read from program_, so it must stay declared before screen_ and
// texture_ in the class.
UiRenderer::UiRenderer()
    : program_("user interface", kVertex, kFragment),
      screen_(program_.uniform("uScreen")),
      texture_(program_.uniform("uTexture")) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    floatAttribute(0, 2, offsetof(UiVertex, position));
    floatAttribute(1, 2, offsetof(UiVertex, uv));
    floatAttribute(2, 4, offsetof(UiVertex, color));
    floatAttribute(3, 2, offsetof(UiVertex, local));
    floatAttribute(4, 4, offsetof(UiVertex, halfSize));
    floatAttribute(5, 1, offsetof(UiVertex, textured));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void UiRenderer::draw(const UiDrawList& list, int width, int height) {
    ++frame_;
    if (!list.vertices().empty()) {
        // A scissor rectangle left on by an earlier pass would cut the interface off.
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        // The frame stays opaque: alpha only weighs colours, it is never written below 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program_.use();
        glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
        // The sampler reads unit 0, and the cache binds to the active unit, so this number and the
        // glActiveTexture call must agree.
        glUniform1i(texture_, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        // Replaces the whole storage each time, so the list may grow or shrink freely between
        // frames.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(UiVertex)),
                     list.vertices().data(), GL_STREAM_DRAW);
        // Blending depends on order: each run is laid over those before it, so runs must not be
        // sorted by texture to save binds.
        for (const UiDrawRun& run : list.runs()) {
            textures_.bind(run.texture, frame_);
            glDrawArrays(GL_TRIANGLES, run.firstVertex, run.vertexCount);
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }
    // Also runs for an empty list, so that textures age out while no interface is shown.
    textures_.collect(frame_);
}

}  // namespace engine
