#pragma once
// Draws a user-interface draw list with OpenGL into the bound frame buffer: one draw call per run,
// straight alpha blending, no depth and no scissor (no widget clips its children). All GL objects
// belong to the context that was current when it was made; it must be current when drawing and
// when the renderer is destroyed.
#include "engine/render/ShaderProgram.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextureCache.h"

namespace engine {

class UiRenderer {
public:
    // Throws std::runtime_error when the program does not compile.
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // width x height: the frame in window pixels, which the draw list is in.
    void draw(const UiDrawList& list, int width, int height);
    const UiTextureCache& textures() const { return textures_; }

private:
    ShaderProgram program_;
    int screen_;
    int texture_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    UiTextureCache textures_;
    long frame_ = 0;
};

}  // namespace engine
