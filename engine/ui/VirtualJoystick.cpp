/*
 * Turns pointer positions into a handle offset, and passes both dragging and centring through one
 * step that sets handle, value and axes together.
 */
#include "engine/ui/VirtualJoystick.h"

#include "engine/core/FieldCodec.h"
#include "engine/input/VirtualAxes.h"

namespace engine {

LANEWAY_COMPONENT(VirtualJoystick) {
    t.field("horizontalAxis", &VirtualJoystick::horizontalAxis);
    t.field("verticalAxis", &VirtualJoystick::verticalAxis);
    t.field("range", &VirtualJoystick::range);
    t.field("handle", &VirtualJoystick::handle);
    t.property("value", &VirtualJoystick::value);
}

void VirtualJoystick::follow(Vector2 pointer) {
    const auto* rt = object().getComponent<RectTransform>();
    if (!rt || range <= 0) return;
    // Pixels become canvas units, so the reach of the stick scales with the canvas.
    Vector2 offset = (pointer - rt->screenRect().center()) / rt->canvasScale();
    if (offset.length() > range) offset = offset.normalized() * range;
    apply(offset);
}

void VirtualJoystick::centre() { apply({}); }

void VirtualJoystick::apply(Vector2 offset) {
    if (handle) handle->position = offset;
    // The sign of y flips because screen y runs down: with range 100, an offset of (30, -40) gives
    // (0.3, 0.4). A range of 0 or less gives zero instead of a division.
    value_ = range > 0 ? Vector2{offset.x / range, -offset.y / range} : Vector2{};
    if (!horizontalAxis.empty()) virtualAxes().set(horizontalAxis, value_.x);
    if (!verticalAxis.empty()) virtualAxes().set(verticalAxis, value_.y);
}

}  // namespace engine
