#pragma once
// An offscreen framebuffer with a colour and a depth buffer, optionally multisampled. The renderer
// draws cameras into one and resolves it into the display's single-sample frame.
#include <cstdint>
#include <vector>

namespace engine {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)creates the buffers when the size or sample count differs; samples 0 means none.
    void ensure(int width, int height, int samples);
    void bind() const;
    unsigned framebuffer() const { return framebuffer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    bool valid() const { return framebuffer_ != 0; }

    // Copies (and resolves) the colour into another framebuffer of the given size (0: the window).
    void blitTo(unsigned targetFramebuffer, int targetWidth, int targetHeight) const;
    // Tightly packed RGBA rows, top row first.
    std::vector<std::uint8_t> readPixels() const;
    // Frees the GL objects; the context that made them must be current.
    void release();

private:

    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
};

}  // namespace engine
