#pragma once
// A cheap glow round the brightest parts of a finished frame (lamps, brake and head lights, the sun's
// disc): the frame shrunk to a quarter, its near-white parts kept and blurred, then added back.
#include "engine/render/ShaderProgram.h"

namespace engine {

class BloomPass {
public:
    BloomPass();
    ~BloomPass();
    BloomPass(const BloomPass&) = delete;
    BloomPass& operator=(const BloomPass&) = delete;

    // Reads and adds to the framebuffer `frame` of width x height.
    void apply(unsigned frame, int width, int height);

private:
    struct Layer {
        unsigned framebuffer = 0, texture = 0;
    };
    void ensure(int width, int height);
    void release();
    void blur(const Layer& from, const Layer& to, float dx, float dy);

    ShaderProgram blur_, add_;
    int blurSource_, blurStep_, blurFirst_, addSource_;
    unsigned emptyVertexArray_ = 0;
    Layer layers_[2];
    int width_ = 0, height_ = 0;
};

}  // namespace engine
