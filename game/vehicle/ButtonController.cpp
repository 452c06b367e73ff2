/*
 * Passes pointer presses and releases on to the scene's look-back control, which is looked up
 * once, at start.
 */
#include "game/vehicle/ButtonController.h"

#include "engine/core/FieldCodec.h"

LANEWAY_COMPONENT(ButtonController) {}

void ButtonController::onStart() { lookBack = LookBackControl::find(scene()); }

void ButtonController::onPointerDown(const engine::PointerEvent&) {
    if (lookBack) lookBack->lookBackPressed();
}

void ButtonController::onPointerUp(const engine::PointerEvent&) {
    if (lookBack) lookBack->lookBackReleased();
}
