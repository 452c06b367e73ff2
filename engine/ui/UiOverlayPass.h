#pragma once
// Draws the user interface of the scene being rendered over the finished frame, at the frame's size
// (so text is rasterised at the pixel size it is shown at). Nothing touches GL before the first draw:
// headless runs that never draw need no context.
//
// Its GL objects are made in the context current at the first draw. Drawing in another context makes
// them anew there. A context that is gone, or not current, cannot free them; the objects went with
// it, so the few bytes that name them are kept for the rest of the process instead of calling GL
// without a context.
#include <memory>

#include "engine/render/OverlayPass.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

class UiOverlayPass : public OverlayPass {
public:
    UiOverlayPass() = default;
    ~UiOverlayPass() override;
    UiOverlayPass(const UiOverlayPass&) = delete;
    UiOverlayPass& operator=(const UiOverlayPass&) = delete;

    void drawOverlay(Scene& scene, int width, int height) override;
    void contextClosing() override;

    // What the last draw drew (one draw call per run).
    const UiDrawList& lastDrawList() const { return list_; }

private:
    UiRenderer* rendererForCurrentContext();
    void letGoOfRenderer();

    UiDrawList list_;
    std::unique_ptr<UiRenderer> renderer_;
    const void* rendererContext_ = nullptr;
    bool failed_ = false;
};

}  // namespace engine
