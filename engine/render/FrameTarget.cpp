/*
 * Owns a framebuffer with colour and depth-stencil renderbuffers, and rebuilds all three together
 * when the requested size or sample count changes. Drawing goes through bind(); the result leaves
 * either by a blit into another framebuffer or as pixels copied to memory. These calls change the
 * context's framebuffer bindings and do not restore them.
 */
#include "engine/render/FrameTarget.h"

#include <cstring>

#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace engine {

FrameTarget::~FrameTarget() { release(); }

void FrameTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed ids make valid() false and a second release() harmless, which lets both ensure() and
    // the destructor call it.
    framebuffer_ = colour_ = depth_ = 0;
}

namespace {
unsigned makeRenderbuffer(GLenum format, int width, int height, int samples) {
    unsigned id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    if (samples > 0) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return id;
}
}  // namespace

void FrameTarget::ensure(int width, int height, int samples) {
    // Cheap enough to call every frame: a matching request touches no GL state, so it does not
    // bind the framebuffer either.
    if (valid() && width == width_ && height == height_ && samples == samples_) return;
    release();
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
    samples_ = samples;
    colour_ = makeRenderbuffer(GL_RGBA8, width_, height_, samples_);
    depth_ = makeRenderbuffer(GL_DEPTH24_STENCIL8, width_, height_, samples_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Failure is only logged: the id stays set, so valid() still returns true for an incomplete
    // framebuffer.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("the frame buffer of " + std::to_string(width_) + "x" + std::to_string(height_) + " with " +
                   std::to_string(samples_) + " samples is incomplete");
}

void FrameTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void FrameTarget::blitTo(unsigned targetFramebuffer, int targetWidth, int targetHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targetFramebuffer);
    // A multisampled source must be resolved at the same size; only single-sample copies may scale.
    const bool sameSize = targetWidth == width_ && targetHeight == height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, targetWidth, targetHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    // The blit left separate read and draw bindings; this points both at the target, so later
    // drawing lands there. The viewport is left as it was.
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
}

// Needs a single-sample target, since glReadPixels fails on a multisampled framebuffer; blit such
// a target into a plain one first.
std::vector<std::uint8_t> FrameTarget::readPixels() const {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> bottomUp(row * height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL returns the bottom row first, so rows are copied in reverse: with height 3, output row 0
    // comes from row 2.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&topDown[row * y], &bottomUp[row * (height_ - 1 - y)], row);
    return topDown;
}

}  // namespace engine
