/*
 * Follows each touch from press to release and tells the handlers of the pressed object about it.
 * begin records the target in presses_, drag and end look it up by pointer id, and end removes it,
 * so events stay with the pressed object even when the pointer leaves it. Hover is kept apart in
 * hovered_ and is updated after the touches, from the mouse position alone.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/ui/PointerTargets.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {
PointerEvent eventOf(const Touch& touch, Vector2 pressPosition) {
    return {touch.id, touch.position, touch.deltaPosition, pressPosition};
}
}  // namespace

void PointerRouter::route(UiScene& ui, const Input& input) {
    for (const Touch& touch : input.touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: begin(ui, touch); break;
            case TouchPhase::Moved: drag(touch); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: end(ui, touch); break;
            case TouchPhase::Stationary: break;
        }
    }
    hover(ui, input);
}

PointerRouter::Press* PointerRouter::find(int pointerId) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointerId == pointerId; });
    return it == presses_.end() ? nullptr : &*it;
}

SceneObject* PointerRouter::pressedBy(int pointerId) const {
    for (const Press& p : presses_)
        if (p.pointerId == pointerId) return p.target.get();
    return nullptr;
}

void PointerRouter::begin(UiScene& ui, const Touch& touch) {
    SceneObject* target = pointerHandlerObject(ui.hitTest(touch.position));
    // A press on empty space, or on a handler without a Selectable, clears the selection.
    ui.select(target ? target->getComponent<Selectable>() : nullptr);
    ui.showFocus(false);
    if (!target) return;
    // The press is recorded before the handlers run, so pressedBy already answers for this pointer
    // inside onPointerDown.
    presses_.push_back({touch.id, Ref<SceneObject>(target), touch.position});
    const PointerEvent e = eventOf(touch, touch.position);
    forEachPointerHandler(*target, [&](PointerHandler& h) { h.onPointerDown(e); });
}

void PointerRouter::drag(const Touch& touch) {
    Press* press = find(touch.id);
    if (!press || !press->target) return;
    const PointerEvent e = eventOf(touch, press->pressPosition);
    forEachPointerHandler(*press->target, [&](PointerHandler& h) { h.onDrag(e); });
}

void PointerRouter::end(UiScene& ui, const Touch& touch) {
    Press* press = find(touch.id);
    if (!press) return;
    // Copied because find returns a pointer into presses_, which the erase invalidates. Erasing
    // before the calls also means pressedBy no longer reports this press to the release handlers.
    const Press ended = *press;
    presses_.erase(presses_.begin() + (press - presses_.data()));
    if (!ended.target) return;
    const PointerEvent e = eventOf(touch, ended.pressPosition);
    forEachPointerHandler(*ended.target, [&](PointerHandler& h) { h.onPointerUp(e); });
    // The target is checked again and the hit test made only now, because the release handlers may
    // have changed the scene.
    const bool overTarget = ended.target && pointerHandlerObject(ui.hitTest(touch.position)) == ended.target.get();
    // A cancelled touch gets its release but no click.
    if (touch.phase == TouchPhase::Ended && overTarget)
        forEachPointerHandler(*ended.target, [&](PointerHandler& h) { h.onPointerClick(e); });
}

void PointerRouter::hover(UiScene& ui, const Input& input) {
    if (!input.hasMouse()) return;
    SceneObject* now = pointerHandlerObject(ui.hitTest(input.mousePosition()));
    if (now == hovered_.get()) return;
    if (hovered_) forEachPointerHandler(*hovered_, [](PointerHandler& h) { h.onPointerExit(); });
    // Stored between the calls: the old object hears its exit first, and hovered_ already names
    // the new one when it hears its enter.
    hovered_ = Ref<SceneObject>(now);
    if (now) forEachPointerHandler(*now, [](PointerHandler& h) { h.onPointerEnter(); });
}

}  // namespace engine
