#pragma once
// Input settings: the on-screen controls and the key and game-controller bindings of the actions.
// Key codes are key names as the input layer spells them ("Escape", "C", "Left Shift",
// "JoystickButton7"). Fields in their authored order.
#include <string>

#include "engine/core/FieldCodec.h"
#include "game/persistence/ResourceKinds.h"

// A game-controller button: None = 0, JoystickButton0 to JoystickButton19 = 1 to 20.
enum class Joystick : int { None = 0 };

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
};

// The controller button with index 0 to 19.
constexpr Joystick joystickButton(int index) { return static_cast<Joystick>(index + 1); }
