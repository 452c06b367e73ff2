#pragma once
// Something drawn over the finished 3D picture (the user interface). The render service calls it after
// every camera, with depth test off and the frame's framebuffer bound and covering width x height.
// Passes must not rebind framebuffer 0: the frame is presented (and saved) from the bound one.

namespace engine {

class Scene;

class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    virtual void drawOverlay(Scene& scene, int width, int height) = 0;
    // The current GL context is about to be destroyed: free what was made in it, while it is current.
    virtual void contextClosing() {}
};

}  // namespace engine
