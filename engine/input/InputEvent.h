#pragma once
// One happening on an input device. The SDL event pump, the scenario runner and tests all feed the
// input system with these, so every source takes the same path.
#include <string>
#include <variant>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A key or button by name (see KeyNames.h); gamepad buttons arrive as "JoystickButtonN".
struct KeyEvent {
    std::string key;
    bool down = true;
};

// Screen positions are in pixels from the top-left corner of the window, y downwards.
struct MouseMoveEvent {
    Vector2 position;
};
struct MouseButtonEvent {
    int button = 0;  // 0 left, 1 right, 2 middle
    bool down = true;
    Vector2 position;
};

enum class TouchAction { Down, Move, Up, Cancel };
struct TouchEvent {
    long long finger = 0;  // the device's own finger id
    TouchAction action = TouchAction::Down;
    Vector2 position;
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
// Sticks in -1..1 with y up; triggers in 0..1.
struct GamepadAxisEvent {
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;
};

// The device's acceleration in g, in the device's own axes (x right, y up, z out of the screen).
struct TiltEvent {
    Vector3 acceleration;
};

struct ScreenSizeEvent {
    int width = 0;
    int height = 0;
};

struct QuitEvent {};

// The app leaving the screen (a phone's home button, a call) or coming back to it.
struct AppBackgroundEvent {
    bool inBackground = true;
};

// Margins in window pixels that screen cut-outs and rounded corners take from each edge.
struct SafeAreaInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};
struct SafeAreaEvent {
    SafeAreaInsets insets;
};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, TouchEvent, GamepadAxisEvent, TiltEvent,
                                ScreenSizeEvent, QuitEvent, AppBackgroundEvent, SafeAreaEvent>;

}  // namespace engine
