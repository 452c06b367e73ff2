#pragma once
// Draws the active scene every frame on a display: every enabled camera by depth (lowest first),
// then the overlay passes (the process-wide ones of overlayPasses(), then those added here) with
// depth test off over the whole frame, then presents. Anti-aliased levels draw the cameras into a
// multisampled buffer that is resolved before the overlays.
#include <memory>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/render/Display.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/OverlayPass.h"

namespace engine {

class BloomPass;

class Camera;
class SceneRenderer;

class RenderService : public EngineService {
public:
    explicit RenderService(Display& display);
    ~RenderService() override;
    RenderService(const RenderService&) = delete;
    RenderService& operator=(const RenderService&) = delete;

    Display& display() { return display_; }
    // The service drawing on a window, if one exists (the screenshot command draws with it).
    static RenderService* windowService();

    void addOverlayPass(OverlayPass& pass);
    void removeOverlayPass(OverlayPass& pass);

    // EngineService: draw the frame and present it.
    void render(Scene& scene) override;
    void sceneLoaded(Scene& scene) override;
    // Draws the frame without presenting it (screenshots read it from the display afterwards).
    void renderOnce(Scene& scene);

    // Draw calls of the last frame (all cameras and the shadow map).
    int lastDrawCalls() const;

private:
    bool ensureRenderer();
    bool ensureBloom();
    void drawCameras(Scene& scene, int width, int height);
    void drawOverlays(Scene& scene);

    Display& display_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<BloomPass> bloom_;
    bool bloomFailed_ = false;
    bool rendererFailed_ = false;
    FrameTarget multisampled_;
    std::vector<OverlayPass*> overlays_;
    std::vector<Camera*> cameras_;
    long frame_ = 0;
};

}  // namespace engine
