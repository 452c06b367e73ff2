/*
 * Writes a virtual axis on press and again on release. Pointer-up and disabling share release(),
 * and pressed_ ties each release to a press.
 */
#include "engine/ui/AxisTouchButton.h"

#include "engine/core/FieldCodec.h"
#include "engine/input/VirtualAxes.h"

namespace engine {

LANEWAY_COMPONENT(AxisTouchButton) {
    t.field("axisName", &AxisTouchButton::axisName);
    t.field("pressedValue", &AxisTouchButton::pressedValue);
    t.field("releasedValue", &AxisTouchButton::releasedValue);
    t.property("isPressed", &AxisTouchButton::isPressed);
}

void AxisTouchButton::onPointerDown(const PointerEvent&) {
    pressed_ = true;
    virtualAxes().set(axisName, pressedValue);
}

void AxisTouchButton::release() {
    // Without this, disabling an idle button would overwrite an axis that another button is
    // holding.
    if (!pressed_) return;
    pressed_ = false;
    virtualAxes().set(axisName, releasedValue);
}

}  // namespace engine
