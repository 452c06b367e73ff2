/*
 * Finds the selected control among the laid-out elements and draws four thin bars round its
 * rectangle, provided that focus is showing and the control is interactable, reachable and not
 * fully transparent.
 */
#include "engine/ui/FocusRing.h"

#include <algorithm>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiScene.h"

namespace engine {

void paintFocusRing(const UiScene& ui, const std::vector<UiElement>& elements, UiDrawList& out,
                    const FocusRingStyle& style) {
    if (!ui.focusVisible()) return;
    const Selectable& focused = *ui.selected();
    if (!focused.isInteractable() || !ui.reaches(focused)) return;
    const auto it = std::find_if(elements.begin(), elements.end(),
                                 [&](const UiElement& e) { return e.object == &focused.object(); });
    if (it == elements.end() || it->alpha <= 0) return;
    // At scale 0.5 a thickness of 3 would be 1.5 pixels, so it is held at 2; with a gap of 1.5 a
    // control 100 wide gets a ring 107 wide.
    const float t = std::max(2.0f, style.thickness * it->scale);
    const float g = style.gap * it->scale;
    const Rect r{it->rect.x - g - t, it->rect.y - g - t, it->rect.width + 2 * (g + t), it->rect.height + 2 * (g + t)};
    const Rect noTexture{0, 0, 1, 1};
    UiQuadShape edge;
    edge.cornerRadius = t * 0.5f;
    out.addRect({r.x, r.y, r.width, t}, noTexture, style.color, nullptr, edge);
    out.addRect({r.x, r.yMax() - t, r.width, t}, noTexture, style.color, nullptr, edge);
    // The side bars fit between the top and bottom ones, so that no corner is painted twice.
    out.addRect({r.x, r.y + t, t, r.height - 2 * t}, noTexture, style.color, nullptr, edge);
    out.addRect({r.xMax() - t, r.y + t, t, r.height - 2 * t}, noTexture, style.color, nullptr, edge);
}

}  // namespace engine
