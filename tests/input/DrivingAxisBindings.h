#pragma once
// The engine binds no hardware axes of its own: engine tests bind these, standing in for a game's.
#include <vector>

#include "engine/input/HardwareAxis.h"
#include "engine/input/InputEvent.h"

namespace test {

inline std::vector<engine::HardwareAxisBinding> drivingAxisBindings() {
    return {
        {"Horizontal", {"Left", "A"}, {"Right", "D"}, static_cast<int>(engine::GamepadAxis::LeftX)},
        {"Vertical", {"Down", "S"}, {"Up", "W"}, static_cast<int>(engine::GamepadAxis::LeftY)},
        {"Emergency Brake", {}, {"Space"}, static_cast<int>(engine::GamepadAxis::LeftTrigger)},
    };
}

}  // namespace test
