#include "engine/ui/TiltSteering.h"

#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualAxes.h"

namespace engine {

LANEWAY_COMPONENT(TiltSteering) {
    t.field("axisName", &TiltSteering::axisName);
    t.field("fullTiltAngle", &TiltSteering::fullTiltAngle);
    t.property("value", &TiltSteering::value);
}

void TiltSteering::onUpdate() {
    const Input& in = input();
    if (in.hasAccelerometer() && fullTiltAngle > 0) {
        // Upright in landscape the reading points along the device's x axis; turning the device
        // clockwise by an angle moves it towards y by that angle.
        const Vector3 g = in.acceleration();
        const float roll = std::atan2(g.y, g.x) * kRad2Deg;
        value_ = clamp(roll / fullTiltAngle, -1.0f, 1.0f);
    } else {
        value_ = in.axis(axisName);
    }
    virtualAxes().set(axisName, value_);
}

void TiltSteering::onDisable() {
    value_ = 0;
    virtualAxes().set(axisName, 0);
}

}  // namespace engine
