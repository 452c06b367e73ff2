#pragma once
// Input settings: the on-screen controls, the key and game-controller bindings of the actions and the
// hardware driving axes. Key codes are key names as the input layer spells them ("Escape", "C",
// "Left Shift", "JoystickButton7"). Fields in their authored order.
#include <string>
#include <vector>

#include "engine/core/FieldCodecFwd.h"
#include "game/persistence/ResourceKinds.h"

// A game-controller button: None = 0, JoystickButton0 to JoystickButton19 = 1 to 20.
enum class Joystick : int { None = 0 };

// A game-controller stick axis or trigger, numbered as the input layer's GamepadAxis; None = -1.
enum class StickAxis : int { None = -1, LeftX = 0, LeftY = 1, RightX = 2, RightY = 3, LeftTrigger = 4, RightTrigger = 5 };

// A hardware axis ("Horizontal", "Vertical", "Emergency Brake"): keys towards -1 and +1, smoothed by
// gravity and sensitivity (units per second), and a stick used as it is outside its dead zone.
struct InputAxis {
    std::string name;
    std::vector<std::string> negativeKeys;
    std::vector<std::string> positiveKeys;
    StickAxis stick = StickAxis::None;
    float gravity = 3;
    float sensitivity = 3;
};

struct InputData {
    bool useMobileController = true;
    engine::Resource<engine::ObjectTemplate> mobileController;
    std::string pauseKey;
    std::string cameraSwitchKey;
    std::string nitroKey;
    std::string shiftUp;
    std::string shiftDown;
    std::string lookBack;
    std::string pauseJoystick;
    Joystick _pauseJoystick = Joystick::None;
    std::string cameraSwitchJoystick;
    Joystick _cameraSwitchJoystick = Joystick::None;
    std::string nitroJoystick;
    Joystick _nitroJoystick = Joystick::None;
    std::string shiftUpJoystick;
    Joystick _shiftUpJoystick = Joystick::None;
    std::string shiftDownJoystick;
    Joystick _shiftDownJoystick = Joystick::None;
    std::string lookBackJoystick;
    Joystick _lookBackJoystick = Joystick::None;
    std::vector<InputAxis> axes;
};

namespace engine {
struct HardwareAxisBinding;
}
// The hardware axes to bind, for the input layer.
std::vector<engine::HardwareAxisBinding> axisBindings(const InputData& data);

// The controller button with index 0 to 19.
constexpr Joystick joystickButton(int index) { return static_cast<Joystick>(index + 1); }
