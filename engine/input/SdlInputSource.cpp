/*
 * Translates SDL events into the engine's own input events and appends them to the caller's list.
 * Nothing happens until SDL video is initialised; the first poll after that starts the controller
 * and sensor subsystems. Each poll drains the queue through translate(), which gives nothing for
 * events that have no counterpart here, and then adds the platform's latest cut-out margins.
 * Controllers and the accelerometer have to be opened here before SDL sends their input.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/input/KeyNames.h"
#include "engine/input/Input.h"
#include "engine/input/PlatformSafeArea.h"

namespace engine {
namespace {

// SDL gives axes as signed 16-bit numbers, so a raw 32767 becomes 1 and 16384 about 0.5.
constexpr float kAxisScale = 1.0f / 32767.0f;

// SDL's controller buttons in the order of the "JoystickButtonN" numbers (see Input.h).
std::optional<int> joystickButtonOf(Uint8 button) {
    if (button >= SDL_CONTROLLER_BUTTON_MAX || button >= Input::kGamepadButtons) return std::nullopt;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return 0;
        case SDL_CONTROLLER_BUTTON_B: return 1;
        case SDL_CONTROLLER_BUTTON_X: return 2;
        case SDL_CONTROLLER_BUTTON_Y: return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
        case SDL_CONTROLLER_BUTTON_BACK: return 6;
        case SDL_CONTROLLER_BUTTON_START: return 7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
        case SDL_CONTROLLER_BUTTON_GUIDE: return 10;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return 11;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 12;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 13;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 14;
        default: return button;  // misc and paddles keep SDL's numbers 15..19
    }
}

std::optional<InputEvent> controllerAxisEvent(const SDL_ControllerAxisEvent& e) {
    float v = static_cast<float>(e.value) * kAxisScale;
    switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxisEvent{GamepadAxis::LeftX, v};
        case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxisEvent{GamepadAxis::LeftY, -v};  // SDL's y points down
        case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxisEvent{GamepadAxis::RightX, v};
        case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxisEvent{GamepadAxis::RightY, -v};
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxisEvent{GamepadAxis::LeftTrigger, v};
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxisEvent{GamepadAxis::RightTrigger, v};
        default: return std::nullopt;
    }
}

// An id that matches no window leaves the size at 0 by 0, which puts a finger at the top-left
// corner. In a window 800 wide, a finger at x 0.5 lands on pixel 400.
Vector2 windowSize(Uint32 windowId) {
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Fingers come in 0..1 of the window they touch.
Vector2 fingerPosition(const SDL_TouchFingerEvent& e) {
    Vector2 size = windowSize(e.windowID);
    return {e.x * size.x, e.y * size.y};
}

std::optional<InputEvent> fingerEvent(const SDL_TouchFingerEvent& e, TouchAction action) {
    return TouchEvent{static_cast<long long>(e.fingerId), action, fingerPosition(e)};
}

std::optional<InputEvent> mouseButtonEvent(const SDL_MouseButtonEvent& e, bool down) {
    if (e.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // fingers arrive as fingers already
    // SDL numbers the middle button 2 and the right one 3, so these two swap places; the others
    // just drop by one, so SDL's 4 and 5 become 3 and 4.
    int button = e.button == SDL_BUTTON_LEFT ? 0 : e.button == SDL_BUTTON_RIGHT ? 1 : e.button == SDL_BUTTON_MIDDLE ? 2 : e.button - 1;
    return MouseButtonEvent{button, down, {static_cast<float>(e.x), static_cast<float>(e.y)}};
}

std::optional<InputEvent> translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return QuitEvent{};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat of a held key is dropped, so one press gives a single down event.
            if (e.key.repeat) return std::nullopt;
            // The keysym follows the user's keyboard layout, and SDL's "Left Shift" becomes
            // "leftshift" here.
            return KeyEvent{canonicalKeyName(SDL_GetKeyName(e.key.keysym.sym)), e.type == SDL_KEYDOWN};
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return MouseMoveEvent{{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}};
        case SDL_MOUSEBUTTONDOWN: return mouseButtonEvent(e.button, true);
        case SDL_MOUSEBUTTONUP: return mouseButtonEvent(e.button, false);
        case SDL_FINGERDOWN: return fingerEvent(e.tfinger, TouchAction::Down);
        case SDL_FINGERMOTION: return fingerEvent(e.tfinger, TouchAction::Move);
        case SDL_FINGERUP: return fingerEvent(e.tfinger, TouchAction::Up);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto n = joystickButtonOf(e.cbutton.button))
                return KeyEvent{joystickButtonKeyName(*n), e.type == SDL_CONTROLLERBUTTONDOWN};
            return std::nullopt;
        case SDL_CONTROLLERAXISMOTION: return controllerAxisEvent(e.caxis);
        case SDL_CONTROLLERDEVICEADDED:
            // In this event "which" is a device index, as the open call expects; SDL sends button
            // and axis events only for opened controllers.
            SDL_GameControllerOpen(e.cdevice.which);
            return std::nullopt;
        case SDL_SENSORUPDATE:
            // SDL reports acceleration in metres per second squared; dividing by standard gravity
            // turns 9.80665 into 1 g.
            return TiltEvent{{e.sensor.data[0] / SDL_STANDARD_GRAVITY, e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                              e.sensor.data[2] / SDL_STANDARD_GRAVITY}};
        case SDL_APP_WILLENTERBACKGROUND: return AppBackgroundEvent{true};
        case SDL_APP_DIDENTERFOREGROUND: return AppBackgroundEvent{false};
        case SDL_WINDOWEVENT:
            // SIZE_CHANGED covers resizes by the user and by the program alike, so SDL's separate
            // RESIZED event is not needed.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return ScreenSizeEvent{e.window.data1, e.window.data2};
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

SdlInputSource::~SdlInputSource() {
    // The sensor has to be closed while its subsystem is still running.
    if (accelerometer_) SDL_SensorClose(static_cast<SDL_Sensor*>(accelerometer_));
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void SdlInputSource::start() {
    // Set before the outcome is known, so a failed start is not repeated at every poll.
    started_ = true;
    // Controllers already plugged in announce themselves with device-added events.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0) openAccelerometer();
}

// Takes the first accelerometer SDL lists; with none, the pointer stays null and no tilt events
// come.
void SdlInputSource::openAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            accelerometer_ = SDL_SensorOpen(i);
            return;
        }
    }
}

void SdlInputSource::poll(std::vector<InputEvent>& out) {
    // Returning this early leaves a margin report made before the window exists in its slot for a
    // later poll.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (!started_) start();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (auto event = translate(e)) out.push_back(std::move(*event));
    if (auto insets = takeReportedSafeArea()) out.push_back(SafeAreaEvent{*insets});
}

}  // namespace engine
