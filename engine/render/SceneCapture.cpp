#include "engine/render/SceneCapture.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/RenderService.h"

namespace engine {

namespace {

struct OffscreenRenderer {
    std::unique_ptr<Display> display;
    std::unique_ptr<RenderService> service;
    bool failed = false;
};

RenderService* offscreenService() {
    static OffscreenRenderer offscreen;
    if (!offscreen.service && !offscreen.failed) {
        offscreen.display = Display::openOffscreen(1280, 720);
        offscreen.failed = !offscreen.display;
        if (offscreen.display) offscreen.service = std::make_unique<RenderService>(*offscreen.display);
    }
    return offscreen.service.get();
}

}  // namespace

bool captureScene(Scene& scene, const std::filesystem::path& png) {
    RenderService* service = RenderService::windowService();
    if (!service) service = offscreenService();
    if (!service) {
        log::error("no picture of the scene: there is neither a window nor an offscreen display");
        return false;
    }
    service->renderOnce(scene);
    return service->display().saveScreenshot(png);
}

}  // namespace engine
