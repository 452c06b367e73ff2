/*
 * Draws a scene once and saves the picture, preferring the window's render service and falling
 * back to an offscreen one that is kept in a static between calls. The asked width and height
 * matter only for that fallback.
 */
#include "engine/render/SceneCapture.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/RenderService.h"

namespace engine {

namespace {

// The service refers to the display, so display is declared first: members are destroyed in
// reverse order and the service goes before it.
struct OffscreenRenderer {
    std::unique_ptr<Display> display;
    std::unique_ptr<RenderService> service;
    bool failed = false;
};

// A picture of another size replaces the display: the service closes its GL objects first.
RenderService* offscreenService(int width, int height) {
    static OffscreenRenderer offscreen;
    if (offscreen.display && (offscreen.display->width() != width || offscreen.display->height() != height)) {
        offscreen.service.reset();
        offscreen.display.reset();
        offscreen.failed = false;
    }
    if (!offscreen.service && !offscreen.failed) {
        offscreen.display = Display::openOffscreen(width, height);
        // Remembered so that later calls return null at once instead of trying to open a display
        // again.
        offscreen.failed = !offscreen.display;
        if (offscreen.display) offscreen.service = std::make_unique<RenderService>(*offscreen.display);
    }
    return offscreen.service.get();
}

}  // namespace

bool captureScene(Scene& scene, const std::filesystem::path& png, int width, int height) {
    RenderService* service = RenderService::windowService();
    if (!service) service = offscreenService(width, height);
    if (!service) {
        log::error("no picture of the scene: there is neither a window nor an offscreen display");
        return false;
    }
    service->renderOnce(scene);
    return service->display().saveScreenshot(png);
}

}  // namespace engine
