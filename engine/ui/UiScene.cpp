/*
 * Keeps the laid-out canvases as one flat list of elements that hit tests, touch points and
 * reachability checks all read. A frame first brings that list up to date, then routes pointers
 * and moves the menu selection against it. Tints come last, so they start from the state those two
 * steps left.
 */
#include "engine/ui/UiScene.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {
// One active graphic that is a raycast target is enough; an object without any lets the pointer
// through to what lies below.
bool catchesPointer(const SceneObject& object) {
    for (const Graphic* g : object.getComponents<Graphic>())
        if (g->raycastTarget && g->isActiveAndEnabled()) return true;
    return false;
}
}  // namespace

void UiScene::relayout(Vector2 screen) {
    screen_ = screen;
    if (!inputs_.changedSince(scene_, screen)) return;
    elements_ = layoutCanvases(scene_, screen, true);
    // Taken after the layout, so the next call compares the scene with what this layout was made
    // from.
    inputs_.capture(scene_, screen, elements_);
}

void UiScene::update(const Input& input, float dt) {
    relayout(input.screenSize());
    router_.route(*this, input);
    navigator_.navigate(*this, input, dt);
    for (Selectable* s : scene_.findComponents<Selectable>()) s->updateTint(dt);
}

SceneObject* UiScene::hitTest(Vector2 p) const {
    // Later elements lie on top, so the search runs backwards and the first match wins.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        const UiElement& e = *it;
        if (!e.blocksRaycasts || !e.rect.contains(p) || !e.object->activeInHierarchy()) continue;
        if (catchesPointer(*e.object)) return e.object;
    }
    return nullptr;
}

std::optional<Vector2> UiScene::touchPointOf(const SceneObject& object) const {
    for (const UiElement& e : elements_)
        if (e.object == &object) return e.rect.center();
    return std::nullopt;
}

bool UiScene::reaches(const Selectable& selectable) const {
    const SceneObject& object = selectable.object();
    for (const UiElement& e : elements_) {
        if (e.object != &object) continue;
        if (e.rect.width <= 0 || e.rect.height <= 0) return false;
        SceneObject* hit = hitTest(e.rect.center());
        // A hit on a child counts too, such as a label lying over its button.
        return hit && (hit == &object || hit->isDescendantOf(object));
    }
    return false;
}

void UiScene::select(Selectable* selectable) {
    if (selected_.get() == selectable) return;
    // The old control is unmarked before the new one is stored and marked, so two are not marked
    // at once; nullptr just clears the selection.
    if (selected_) selected_->markSelected(false);
    selected_ = Ref<Selectable>(selectable);
    if (selectable) selectable->markSelected(true);
}

}  // namespace engine
