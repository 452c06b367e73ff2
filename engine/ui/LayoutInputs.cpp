/*
 * Decides whether a finished layout can be reused. capture() records the canvases, their trees,
 * the window and safe area, and a flat list of the numbers the layout read; changedSince()
 * compares the present state with that record, cheap checks first. Objects are held as plain
 * pointers, so they may be followed only once the earlier checks have shown that they still exist.
 */
#include "engine/ui/LayoutInputs.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool insetsChanged(const SafeAreaInsets& a, const SafeAreaInsets& b) {
    return a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom;
}
}  // namespace

void LayoutInputs::capture(const Scene& scene, Vector2 screen, const std::vector<UiElement>& elements) {
    captured_ = true;
    screen_ = screen;
    insets_ = safeAreaIn(screen);
    canvases_ = canvasesOf(scene);
    trees_ = treesOf(canvases_);
    rects_.clear();
    groups_.clear();
    for (const UiElement& e : elements) {
        if (e.rectTransform) rects_.push_back(e.rectTransform);
        for (const CanvasGroup* g : e.object->getComponents<CanvasGroup>()) groups_.push_back(g);
    }
    values_.clear();
    // Has to come last: forEachValue() walks canvases_, rects_ and groups_, which must already
    // describe the new layout.
    forEachValue([this](float v) { values_.push_back(v); });
}

std::vector<const Canvas*> LayoutInputs::canvasesOf(const Scene& scene) {
    const std::vector<Canvas*> canvases = scene.findComponents<Canvas>();
    return {canvases.begin(), canvases.end()};
}

// Pairs the topmost ancestor of each canvas with its tree version. Two canvases under one root
// give the same pair twice, which does not disturb the comparison.
std::vector<std::pair<const SceneObject*, std::uint64_t>> LayoutInputs::treesOf(const std::vector<const Canvas*>& canvases) {
    std::vector<std::pair<const SceneObject*, std::uint64_t>> trees;
    for (const Canvas* c : canvases) {
        const SceneObject* root = &c->object();
        while (root->parent()) root = root->parent();
        trees.emplace_back(root, root->treeVersion());
    }
    return trees;
}

// In this order: while the same canvases are enabled, their trees and everything recorded in them live.
bool LayoutInputs::changedSince(const Scene& scene, Vector2 screen) const {
    return !captured_ || screen.x != screen_.x || screen.y != screen_.y || insetsChanged(safeAreaIn(screen), insets_) || canvasesOf(scene) != canvases_ ||
           treesOf(canvases_) != trees_ || valuesChanged();
}

// Capture and comparison share this walk, so a number's position alone identifies it. It visits 6
// numbers per canvas, 10 per rect and 2 per group: one canvas, three rects and one group make 38.
// A new layout property must be added here, or changes to it go unnoticed.
template <class Visit>
void LayoutInputs::forEachValue(Visit visit) const {
    for (const Canvas* c : canvases_)
        for (float v : {c->referenceSize.x, c->referenceSize.y, c->matchWidthOrHeight, static_cast<float>(c->sortOrder),
                        static_cast<float>(c->fitReference), static_cast<float>(c->fitSafeArea)})
            visit(v);
    for (const RectTransform* r : rects_)
        for (float v : {r->anchorMin.x, r->anchorMin.y, r->anchorMax.x, r->anchorMax.y, r->pivot.x, r->pivot.y, r->position.x,
                        r->position.y, r->size.x, r->size.y})
            visit(v);
    for (const CanvasGroup* g : groups_)
        for (float v : {g->alpha, g->blocksRaycasts ? 1.0f : 0.0f}) visit(v);
}

// Compares position by position without building a second list; the bounds test and the final
// count catch a walk that is longer or shorter than the recorded one.
bool LayoutInputs::valuesChanged() const {
    std::size_t i = 0;
    bool changed = false;
    forEachValue([&](float v) { changed = changed || i >= values_.size() || values_[i] != v; ++i; });
    return changed || i != values_.size();
}

}  // namespace engine
