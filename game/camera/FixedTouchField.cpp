/*
 * Turns a held pointer's position into a movement per frame, by keeping the last position between
 * updates.
 */
#include "game/camera/FixedTouchField.h"

#include "engine/core/FieldCodec.h"
#include "engine/input/InputSystem.h"

LANEWAY_COMPONENT(FixedTouchField) {
    using M = FixedTouchField;
    t.field("TouchDist", &M::TouchDist);
    t.field("PointerOld", &M::PointerOld);
    t.field("PointerId", &M::PointerId);
    t.field("Pressed", &M::Pressed);
}

void FixedTouchField::onPointerDown(const engine::PointerEvent& event) {
    Pressed = true;
    PointerId = event.pointerId;
    // Starting from the press position keeps the first update from reporting a jump from the
    // previous touch.
    PointerOld = event.position;
}

void FixedTouchField::onPointerUp(const engine::PointerEvent&) { Pressed = false; }

// A touch number out of range (the mouse's own id included) reads the mouse.
void FixedTouchField::onUpdate() {
    if (!Pressed) {
        // Cleared on release, so readers do not go on seeing the last movement.
        TouchDist = {};
        return;
    }
    const engine::Input& input = engine::input();
    // With two touches, ids 0 and 1 read a touch, while -1 or 2 reads the mouse.
    const engine::Vector2 p = PointerId >= 0 && PointerId < input.touchCount() ? input.touch(PointerId).position : input.mousePosition();
    TouchDist = p - PointerOld;
    PointerOld = p;
}
