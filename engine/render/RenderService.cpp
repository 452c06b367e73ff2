/*
 * Draws a scene into the display's frame and presents it. A frame runs from the renderer's
 * preparation through the cameras, the multisample resolve and bloom to the overlays, and each
 * stage builds on the picture left by the one before. The renderer and bloom are made on first
 * use, since they need a current context. The service bound to a window can also be reached
 * through a process-wide slot.
 */
#include "engine/render/RenderService.h"

#include <algorithm>
#include <stdexcept>

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/BloomPass.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/OverlayPasses.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

namespace {
RenderService*& windowServiceSlot() {
    static RenderService* service = nullptr;
    return service;
}

// Makes `part` on first use; a context that cannot run it goes without, reported once.
template <class Part>
bool startOnce(std::unique_ptr<Part>& part, bool& failed, const char* what) {
    // The failed flag stops a part whose constructor threw from being tried, and logged, again
    // every frame.
    if (part) return true;
    if (failed) return false;
    try {
        part = std::make_unique<Part>();
    } catch (const std::exception& e) {
        log::error(std::string(what) + e.what());
        failed = true;
    }
    return part != nullptr;
}
}  // namespace

RenderService::RenderService(Display& display) : display_(display) {
    if (display.window()) windowServiceSlot() = this;
}

RenderService::~RenderService() {
    // A newer window service may have taken the slot, and must keep it.
    if (windowServiceSlot() == this) windowServiceSlot() = nullptr;
    // GL objects belong to the display's context.
    display_.makeCurrent();
    // Passes free their GL objects here, while the context is still current. Shared passes stay in
    // their list for other services.
    for (OverlayPass* pass : overlayPasses()) pass->contextClosing();
    for (OverlayPass* pass : overlays_) pass->contextClosing();
    renderer_.reset();
    bloom_.reset();
    multisampled_.release();
}

RenderService* RenderService::windowService() { return windowServiceSlot(); }

void RenderService::addOverlayPass(OverlayPass& pass) {
    const auto& shared = overlayPasses();
    // A pass that is already shared would otherwise be drawn twice a frame.
    if (std::find(shared.begin(), shared.end(), &pass) != shared.end()) return;
    if (std::find(overlays_.begin(), overlays_.end(), &pass) == overlays_.end()) overlays_.push_back(&pass);
}

void RenderService::removeOverlayPass(OverlayPass& pass) { std::erase(overlays_, &pass); }

int RenderService::lastDrawCalls() const { return renderer_ ? renderer_->drawCalls() : 0; }

void RenderService::sceneLoaded(Scene&) { GraphicsQuality::applyPendingChanges(); }

// Without a renderer the game keeps running without pictures.
bool RenderService::ensureRenderer() { return startOnce(renderer_, rendererFailed_, "the renderer cannot start: "); }

bool RenderService::ensureBloom() { return startOnce(bloom_, bloomFailed_, "no bloom: "); }

void RenderService::render(Scene& scene) {
    // Without a renderer this returns early, and the display is still presented.
    renderOnce(scene);
    display_.present();
}

void RenderService::renderOnce(Scene& scene) {
    display_.makeCurrent();
    // Must come before the size is read, so that the targets below match the current drawable.
    display_.refreshSize();
    if (!ensureRenderer()) return;
    ++frame_;
    const int width = display_.width(), height = display_.height();
    // The shadow map is drawn first: it binds a frame buffer of its own.
    renderer_->beginFrame(scene, frame_, width, height);
    const int samples = GraphicsQuality::appliedAntiAliasing();
    if (samples > 0) multisampled_.ensure(width, height, samples);
    else multisampled_.release();
    // Without anti-aliasing the cameras draw straight into the display's frame, and no resolve is
    // needed.
    FrameTarget& target = samples > 0 ? multisampled_ : display_.frame();
    target.bind();
    drawCameras(scene, width, height);
    renderer_->endFrame();
    // Resolves the samples into the display's frame, where bloom and the overlays continue.
    if (samples > 0) multisampled_.blitTo(display_.frame().framebuffer(), width, height);
    // The setting is tested first, so bloom is not built while it is switched off. Overlays come
    // afterwards and so do not glow.
    if (GraphicsQuality::current().bloom && ensureBloom()) bloom_->apply(display_.frame().framebuffer(), width, height);
    drawOverlays(scene);
}

void RenderService::drawCameras(Scene& scene, int width, int height) {
    // Scissor and depth mask also limit glClear, so leftovers from the last frame must be reset
    // first.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const auto& enabled = renderWorld(scene).cameras.items();
    // Sorts a copy, because the entries of the render list store their own position in it.
    cameras_.assign(enabled.begin(), enabled.end());
    // Cameras of lower depth draw first and higher ones over them; equal depths keep list order.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras_) renderer_->drawCamera(scene, *camera, width, height);
}

void RenderService::drawOverlays(Scene& scene) {
    display_.frame().bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Shared passes come first, so this service's own passes end up on top.
    for (OverlayPass* pass : overlayPasses()) pass->drawOverlay(scene, display_.width(), display_.height());
    for (OverlayPass* pass : overlays_) pass->drawOverlay(scene, display_.width(), display_.height());
    // A pass may have bound another framebuffer, and the picture is presented from this one.
    display_.frame().bind();
}

}  // namespace engine
