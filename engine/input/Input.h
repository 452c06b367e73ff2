#pragma once
// What the player's devices are doing this frame: keys by name, the mouse, touches (the mouse stands
// in for one touch while its left button is down and no finger is on the screen), the gamepad and the
// named hardware axes the game binds to keys and sticks. Screen positions are window pixels
// from the top-left corner, y downwards.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ButtonStates.h"
#include "engine/input/HardwareAxis.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

namespace engine {

class Input {
public:
    // The standard gamepad buttons, numbered as "JoystickButtonN": 0 A, 1 B, 2 X, 3 Y, 4 left shoulder,
    // 5 right shoulder, 6 back, 7 start, 8 left stick, 9 right stick, 10 guide, 11..14 d-pad up, down,
    // left, right, 15 misc, 16..19 paddles.
    static constexpr int kGamepadButtons = 20;

    // Keys by name, e.g. key("W"), keyDown("Space"), keyUp("JoystickButton0").
    bool key(std::string_view name) const;
    bool keyDown(std::string_view name) const;
    bool keyUp(std::string_view name) const;
    bool anyKey() const { return keys_.anyHeld(); }
    bool anyKeyDown() const { return keys_.anyWentDown(); }
    bool keyHeldCanonical(const std::string& canonical) const { return keys_.held(canonical); }

    Vector2 mousePosition() const { return mousePosition_; }
    // True once a mouse has reported anything (hover highlights need one).
    bool hasMouse() const { return hasMouse_; }
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;

    int touchCount() const { return static_cast<int>(touches().size()); }
    const Touch& touch(int index) const { return touches()[static_cast<std::size_t>(index)]; }
    const std::vector<Touch>& touches() const;

    float gamepadAxis(GamepadAxis axis) const { return gamepadAxes_[static_cast<std::size_t>(axis)]; }
    Vector2 leftStick() const { return {gamepadAxis(GamepadAxis::LeftX), gamepadAxis(GamepadAxis::LeftY)}; }
    Vector2 rightStick() const { return {gamepadAxis(GamepadAxis::RightX), gamepadAxis(GamepadAxis::RightY)}; }

    // The hardware axes (none until bound; the game binds its own). Key names in any spelling.
    void setAxisBindings(const std::vector<HardwareAxisBinding>& bindings);
    // Hardware axes by name; 0 for a name that is not one of them.
    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;

    bool hasAccelerometer() const { return hasAccelerometer_; }
    Vector3 acceleration() const { return acceleration_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    Vector2 screenSize() const { return {static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)}; }
    // What the platform reports: the app is off screen; the margins the user interface keeps clear.
    bool inBackground() const { return inBackground_; }
    SafeAreaInsets safeArea() const { return safeArea_; }

    // Driven by the input system, once per frame: beginFrame, the events in order, then updateAxes.
    void beginFrame();
    // False when the event must wait for the next frame (its key or finger already changed in this one).
    bool apply(const InputEvent& event);
    void updateAxes(float unscaledDeltaTime);

private:
    bool applyEvent(const KeyEvent& e);
    bool applyEvent(const MouseMoveEvent& e);
    bool applyEvent(const MouseButtonEvent& e);
    bool applyEvent(const TouchEvent& e);
    bool applyEvent(const GamepadAxisEvent& e);
    bool applyEvent(const TiltEvent& e);
    bool applyEvent(const ScreenSizeEvent& e);
    bool applyEvent(const QuitEvent&) { return true; }
    bool applyEvent(const AppBackgroundEvent& e);
    bool applyEvent(const SafeAreaEvent& e);
    const HardwareAxis* findAxis(std::string_view name) const;

    ButtonStates keys_;
    Vector2 mousePosition_;
    bool hasMouse_ = false;
    TouchTracker fingers_;
    TouchTracker mouseTouch_;
    std::array<float, 6> gamepadAxes_{};
    std::vector<HardwareAxis> axes_;
    bool hasAccelerometer_ = false;
    Vector3 acceleration_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    bool inBackground_ = false;
    SafeAreaInsets safeArea_;
};

}  // namespace engine
