/*
 * Describes the input settings to the field codec and turns their axes into the form the input
 * layer binds. The enum and struct tables pair each authored name with a value or member. During
 * static initialisation a callback is handed to the input system; when it runs, it fetches the
 * settings through designdata and passes them to axisBindings.
 */
#include "game/persistence/InputData.h"

#include "engine/core/FieldCodec.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"
#include "game/persistence/DesignData.h"

namespace {
// Builds the name table in a loop so that the numbers come from joystickButton, which adds 1.
// "None" keeps 0, "JoystickButton0" becomes 1 and "JoystickButton19" becomes 20.
std::vector<std::pair<std::string, int>> joystickNames() {
    std::vector<std::pair<std::string, int>> names{{"None", 0}};
    for (int button = 0; button < 20; ++button) {
        names.emplace_back("JoystickButton" + std::to_string(button), static_cast<int>(joystickButton(button)));
    }
    return names;
}
}  // namespace

LANEWAY_ENUM(Joystick, joystickNames());
// "None" has to be -1 here, because 0 is already the left stick's X axis.
LANEWAY_ENUM(StickAxis, {{"None", -1}, {"LeftX", 0}, {"LeftY", 1}, {"RightX", 2}, {"RightY", 3}, {"LeftTrigger", 4},
                         {"RightTrigger", 5}});

LANEWAY_STRUCT(InputAxis) {
    t.field("name", &InputAxis::name);
    t.field("negativeKeys", &InputAxis::negativeKeys);
    t.field("positiveKeys", &InputAxis::positiveKeys);
    t.field("stick", &InputAxis::stick);
    t.field("gravity", &InputAxis::gravity);
    t.field("sensitivity", &InputAxis::sensitivity);
}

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
    // The underscored fields hold the Joystick enum value, while their namesakes without the
    // underscore hold a string. Both are separate entries in the data.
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
    t.field("axes", &I::axes);
}

// Keeps the order of data.axes and copies names and key lists, so the result does not depend on
// the settings staying alive. An unset stick arrives as -1.
std::vector<engine::HardwareAxisBinding> axisBindings(const InputData& data) {
    std::vector<engine::HardwareAxisBinding> bindings;
    for (const InputAxis& axis : data.axes)
        bindings.push_back({axis.name, axis.negativeKeys, axis.positiveKeys, static_cast<int>(axis.stick), axis.gravity,
                            axis.sensitivity});
    return bindings;
}

namespace {
// Every input system of the game starts with the driving axes of the input settings.
[[maybe_unused]] const bool axesBound = [] {
    engine::InputSystem::setDefaultAxisBindings([] {
        auto data = designdata::get<InputData>();
        // Without input settings the list is empty rather than an error.
        return data ? axisBindings(*data) : std::vector<engine::HardwareAxisBinding>{};
    });
    // The value has no meaning; it only lets the registration run as the initialiser of a
    // constant.
    return true;
}();
}  // namespace
