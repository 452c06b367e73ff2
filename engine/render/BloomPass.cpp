/*
 * Adds a blurred glow to a finished frame using two quarter-size textures. The frame is copied
 * down into the first, blurred sideways into the second and downwards back into the first, which
 * is then added onto the frame. The textures are kept between frames and rebuilt when the size
 * changes. A current OpenGL context is needed from construction to destruction.
 */
#include "engine/render/BloomPass.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/render/ShaderSources.h"

namespace engine {

BloomPass::BloomPass()
    : blur_("bloom blur", shaders::kScreenVertex, shaders::kBloomBlurFragment),
      add_("bloom add", shaders::kScreenVertex, shaders::kBloomAddFragment),
      blurSource_(blur_.uniform("uSource")),
      blurStep_(blur_.uniform("uStep")),
      blurFirst_(blur_.uniform("uFirst")),
      addSource_(add_.uniform("uSource")) {
    // The draws feed no vertex attributes, yet a core profile refuses to draw without a vertex
    // array bound.
    glGenVertexArrays(1, &emptyVertexArray_);
}

BloomPass::~BloomPass() {
    release();
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

// Clearing the names and the size makes a second call harmless, since OpenGL ignores deleting name
// 0, and forces the next ensure() to build anew.
void BloomPass::release() {
    for (Layer& layer : layers_) {
        glDeleteFramebuffers(1, &layer.framebuffer);
        glDeleteTextures(1, &layer.texture);
        layer = {};
    }
    width_ = height_ = 0;
}

void BloomPass::ensure(int width, int height) {
    if (width == width_ && height == height_) return;
    release();
    width_ = width;
    height_ = height;
    for (Layer& layer : layers_) {
        glGenTextures(1, &layer.texture);
        glBindTexture(GL_TEXTURE_2D, layer.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps; without this the texture, having only
        // level 0, would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &layer.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.texture, 0);
    }
}

// from and to must differ, because reading a texture while drawing into it is undefined. blur_
// must already be in use for the step to reach it.
void BloomPass::blur(const Layer& from, const Layer& to, float dx, float dy) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    glBindTexture(GL_TEXTURE_2D, from.texture);
    glUniform2f(blurStep_, dx, dy);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void BloomPass::apply(unsigned frame, int width, int height) {
    // At 1920 x 1080 the layers are 480 x 270. The lower bound of 1 keeps a frame under four
    // pixels wide or high from asking for an empty texture.
    const int w = std::max(width / 4, 1), h = std::max(height / 4, 1);
    ensure(w, h);
    // Shrinking by a filtered copy costs far less than sampling the whole frame in a shader.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layers_[0].framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray_);
    glActiveTexture(GL_TEXTURE0);
    glViewport(0, 0, w, h);
    blur_.use();
    glUniform1i(blurSource_, 0);
    glUniform1i(blurFirst_, 1);
    // The step is one layer texel, 1/480 at a width of 480. uFirst is set for this pass alone.
    blur(layers_[0], layers_[1], 1.0f / w, 0);
    glUniform1i(blurFirst_, 0);
    blur(layers_[1], layers_[0], 0, 1.0f / h);

    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, width, height);
    add_.use();
    glUniform1i(addSource_, 0);
    glBindTexture(GL_TEXTURE_2D, layers_[0].texture);
    glEnable(GL_BLEND);
    // One plus one adds the glow to the frame's colours instead of replacing them.
    glBlendFunc(GL_ONE, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
    // Depth writes are restored, but depth test, blending and scissor test stay off, so later
    // drawing must enable what it needs.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
