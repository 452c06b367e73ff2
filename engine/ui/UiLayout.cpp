/*
 * Flattens the canvas trees of a scene into one list of elements in drawing order. Outermost
 * canvases are sorted, each is walked depth first with its own scale, and the elements of modal
 * dialogs are then moved to the end. Rectangles, alpha, blocking and the modal flag pass from
 * parent to child during the walk.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Holds what stays the same for one canvas; out is shared, so successive canvases append to the
// same list.
struct Walk {
    std::vector<UiElement>& out;
    float scale;
    bool record;

    // The inherited values are passed by copy, so what one object changes reaches its descendants
    // but not its siblings. An inactive object or one about to be destroyed drops its whole
    // subtree.
    void visit(SceneObject& object, const Rect& parentRect, float alpha, bool blocks, bool modal) {
        if (!object.activeSelf() || object.isPendingDestroy()) return;
        UiElement e;
        e.object = &object;
        e.rectTransform = object.getComponent<RectTransform>();
        e.rect = e.rectTransform ? e.rectTransform->place(parentRect, scale) : parentRect;
        e.scale = scale;
        for (const CanvasGroup* group : object.getComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Alphas multiply, so a group of 0.5 inside another of 0.5 gives 0.25. Blocking works
            // the other way: once one enabled group turns it off, nothing below can turn it on
            // again.
            alpha *= group->alpha;
            blocks = blocks && group->blocksRaycasts;
        }
        e.alpha = alpha;
        e.blocksRaycasts = blocks;
        const ModalDialog* dialog = object.getComponent<ModalDialog>();
        e.modal = modal = modal || (dialog && dialog->enabled());
        if (record && e.rectTransform) e.rectTransform->setLayoutResult(e.rect, scale);
        out.push_back(e);
        for (SceneObject* child : object.children()) visit(*child, e.rect, alpha, blocks, modal);
    }
};

// A nested canvas is reached by the walk of the outer one; taking it as a root too would list its
// widgets twice.
bool insideAnotherCanvas(const Canvas& canvas) {
    for (SceneObject* o = canvas.object().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return true;
    return false;
}

}  // namespace

// The platform's margins are in window pixels; the layout may run at the frame's own pixel size.
SafeAreaInsets safeAreaIn(Vector2 screen) {
    const Input& devices = input();
    SafeAreaInsets insets = devices.safeArea();
    // A margin of 60 in a window 1200 wide becomes 30 in a layout 600 wide. A screen size of zero
    // leaves the margin unscaled.
    const float sx = devices.screenWidth() > 0 ? screen.x / devices.screenWidth() : 1;
    const float sy = devices.screenHeight() > 0 ? screen.y / devices.screenHeight() : 1;
    return {insets.left * sx, insets.top * sy, insets.right * sx, insets.bottom * sy};
}

std::vector<UiElement> layoutCanvases(const Scene& scene, Vector2 screen, bool record) {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene.findComponents<Canvas>())
        if (!insideAnotherCanvas(*c)) roots.push_back(c);
    // Stable, so canvases with equal sortOrder keep the order in which the scene returned them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<UiElement> elements;
    const SafeAreaInsets insets = safeAreaIn(screen);
    for (Canvas* canvas : roots) {
        const Rect area = canvas->rectFor(screen, insets);
        Walk walk{elements, canvas->scaleFor({area.width, area.height}), record};
        walk.visit(canvas->object(), area, 1, true, false);
    }
    // Must also be stable: a plain partition could put children before their parents.
    std::stable_partition(elements.begin(), elements.end(), [](const UiElement& e) { return !e.modal; });
    return elements;
}

}  // namespace engine
