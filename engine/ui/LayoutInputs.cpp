#include "engine/ui/LayoutInputs.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutInputs::capture(const Scene& scene, Vector2 screen, const std::vector<UiElement>& elements) {
    captured_ = true;
    structure_ = scene.structureVersion();
    screen_ = screen;
    canvases_.clear();
    for (const Canvas* c : scene.findComponents<Canvas>()) canvases_.push_back(c);
    rects_.clear();
    groups_.clear();
    for (const UiElement& e : elements) {
        if (e.rectTransform) rects_.push_back(e.rectTransform);
        for (const CanvasGroup* g : e.object->getComponents<CanvasGroup>()) groups_.push_back(g);
    }
    values_ = read();
}

bool LayoutInputs::changedSince(const Scene& scene, Vector2 screen) const {
    return !captured_ || scene.structureVersion() != structure_ || screen.x != screen_.x || screen.y != screen_.y ||
           read() != values_;
}

std::vector<float> LayoutInputs::read() const {
    std::vector<float> v;
    v.reserve(canvases_.size() * 4 + rects_.size() * 10 + groups_.size() * 2);
    for (const Canvas* c : canvases_)
        v.insert(v.end(), {c->referenceSize.x, c->referenceSize.y, c->matchWidthOrHeight, static_cast<float>(c->sortOrder)});
    for (const RectTransform* r : rects_)
        v.insert(v.end(), {r->anchorMin.x, r->anchorMin.y, r->anchorMax.x, r->anchorMax.y, r->pivot.x, r->pivot.y,
                           r->position.x, r->position.y, r->size.x, r->size.y});
    for (const CanvasGroup* g : groups_) v.insert(v.end(), {g->alpha, g->blocksRaycasts ? 1.0f : 0.0f});
    return v;
}

}  // namespace engine
