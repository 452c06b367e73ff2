#include "engine/ui/UiOverlayPass.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CurrentGlContext.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {
// Renderers whose context went away unannounced (a display closed without its render service).
// Never destroyed: destroying them would call GL, and their contexts are gone.
std::vector<std::unique_ptr<UiRenderer>>& orphanedRenderers() {
    static auto* orphans = new std::vector<std::unique_ptr<UiRenderer>>();
    return *orphans;
}
}  // namespace

UiOverlayPass::~UiOverlayPass() { letGoOfRenderer(); }

void UiOverlayPass::letGoOfRenderer() {
    if (renderer_ && currentGlContext() != rendererContext_) orphanedRenderers().push_back(std::move(renderer_));
    renderer_.reset();
}

void UiOverlayPass::contextClosing() {
    if (renderer_ && currentGlContext() == rendererContext_) renderer_.reset();
}

UiRenderer* UiOverlayPass::rendererForCurrentContext() {
    const void* context = currentGlContext();
    if (renderer_ && context == rendererContext_) return renderer_.get();
    letGoOfRenderer();
    if (failed_ || !context) return nullptr;
    try {
        renderer_ = std::make_unique<UiRenderer>();
        rendererContext_ = context;
    } catch (const std::exception& e) {
        // Reported once; the game goes on without its user interface on the screen.
        log::error(std::string("the user interface cannot be drawn: ") + e.what());
        failed_ = true;
    }
    return renderer_.get();
}

void UiOverlayPass::drawOverlay(Scene& scene, int width, int height) {
    list_.clear();
    paintUserInterface(scene, {static_cast<float>(width), static_cast<float>(height)}, list_);
    if (UiRenderer* renderer = rendererForCurrentContext()) renderer->draw(list_, width, height);
}

}  // namespace engine
