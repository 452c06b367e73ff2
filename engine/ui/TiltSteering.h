#pragma once
// Steering by tilting the device: the roll of the device (from its accelerometer, held in landscape)
// over fullTiltAngle sets the axis, -1..1. Without an accelerometer (the desktop) the hardware axis of
// the same name stands in, so the arrows, A/D or the gamepad stick steer.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class TiltSteering : public Component {
public:
    std::string axisName = "Horizontal";
    float fullTiltAngle = 45;

    float value() const { return value_; }

    void onUpdate() override;
    void onDisable() override;

private:
    float value_ = 0;
};

}  // namespace engine
