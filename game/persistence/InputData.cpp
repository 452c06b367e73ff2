#include "game/persistence/InputData.h"

#include <string>
#include <utility>
#include <vector>

namespace {
std::vector<std::pair<std::string, int>> joystickNames() {
    std::vector<std::pair<std::string, int>> names{{"None", 0}};
    for (int button = 0; button < 20; ++button) {
        names.emplace_back("JoystickButton" + std::to_string(button), static_cast<int>(joystickButton(button)));
    }
    return names;
}
}  // namespace

LANEWAY_ENUM(Joystick, joystickNames());

LANEWAY_STRUCT(InputData) {
    using I = InputData;
    t.field("useMobileController", &I::useMobileController);
    t.field("mobileController", &I::mobileController);
    t.field("pauseKey", &I::pauseKey);
    t.field("cameraSwitchKey", &I::cameraSwitchKey);
    t.field("nitroKey", &I::nitroKey);
    t.field("shiftUp", &I::shiftUp);
    t.field("shiftDown", &I::shiftDown);
    t.field("lookBack", &I::lookBack);
    t.field("pauseJoystick", &I::pauseJoystick);
    t.field("_pauseJoystick", &I::_pauseJoystick);
    t.field("cameraSwitchJoystick", &I::cameraSwitchJoystick);
    t.field("_cameraSwitchJoystick", &I::_cameraSwitchJoystick);
    t.field("nitroJoystick", &I::nitroJoystick);
    t.field("_nitroJoystick", &I::_nitroJoystick);
    t.field("shiftUpJoystick", &I::shiftUpJoystick);
    t.field("_shiftUpJoystick", &I::_shiftUpJoystick);
    t.field("shiftDownJoystick", &I::shiftDownJoystick);
    t.field("_shiftDownJoystick", &I::_shiftDownJoystick);
    t.field("lookBackJoystick", &I::lookBackJoystick);
    t.field("_lookBackJoystick", &I::_lookBackJoystick);
}
