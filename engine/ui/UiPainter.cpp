/*
 * Lays out the scene, then lets each visible element's graphics append to the draw list in layout
 * order. The focus ring comes last and so lies on top.
 */
#include "engine/ui/UiPainter.h"

#include "engine/ui/FocusRing.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {
UiDrawContext contextOf(const UiElement& e) {
    UiDrawContext c{e.rect, e.scale, e.alpha, 0, e.rect.center()};
    if (const RectTransform* rt = e.rectTransform) {
        c.rotation = rt->rotation;
        // The pivot is a fraction of the rectangle: x 100, width 200 and pivot 0.25 give 150.
        c.pivot = {e.rect.x + e.rect.width * rt->pivot.x, e.rect.y + e.rect.height * rt->pivot.y};
    }
    return c;
}
}  // namespace

void paintUserInterface(const Scene& scene, Vector2 screen, UiDrawList& out) {
    // Nothing is recorded on the widgets, so painting at the frame's size leaves the rectangles
    // the pointer uses as they were.
    const std::vector<UiElement> elements = layoutCanvases(scene, screen, false);
    for (const UiElement& e : elements) {
        if (e.alpha <= 0) continue;
        const UiDrawContext context = contextOf(e);
        for (const Graphic* g : e.object->getComponents<Graphic>())
            if (g->isActiveAndEnabled()) g->draw(out, context);
    }
    if (const UiScene* ui = scene.findService<UiScene>()) paintFocusRing(*ui, elements, out);
}

}  // namespace engine
