/*
 * Turns device events into the state that the game reads during a frame. apply() sends each event
 * to the applyEvent overload for its type, which updates keys, touches or plain values, or returns
 * false to have the event offered again later. Mouse buttons share the key store under names of
 * their own, and the left button also drives a touch. The axes are computed from this state
 * afterwards, which is why updateAxes comes after the events.
 */
#include "engine/input/Input.h"

#include "engine/input/KeyNames.h"

namespace engine {

// The axes are rebuilt, so their smoothed values start again from 0. Key names are made canonical
// once here, because each axis update looks them up through keyHeldCanonical, which does no
// conversion.
void Input::setAxisBindings(const std::vector<HardwareAxisBinding>& bindings) {
    axes_.clear();
    for (HardwareAxisBinding binding : bindings) {
        for (auto* keys : {&binding.negativeKeys, &binding.positiveKeys})
            for (std::string& key : *keys) key = canonicalKeyName(key);
        axes_.emplace_back(std::move(binding));
    }
}

// Keys are asked after by name many times a frame; before any key was pressed there is no name to spell.
bool Input::key(std::string_view name) const { return !keys_.untouched() && keys_.held(canonicalKeyName(name)); }
bool Input::keyDown(std::string_view name) const { return !keys_.untouched() && keys_.wentDown(canonicalKeyName(name)); }
bool Input::keyUp(std::string_view name) const { return !keys_.untouched() && keys_.wentUp(canonicalKeyName(name)); }

bool Input::mouseButton(int button) const { return keys_.held(mouseButtonKeyName(button)); }
bool Input::mouseButtonDown(int button) const { return keys_.wentDown(mouseButtonKeyName(button)); }
bool Input::mouseButtonUp(int button) const { return keys_.wentUp(mouseButtonKeyName(button)); }

// The two sources are never mixed: as long as fingers_ lists a touch, the mouse's touch is hidden.
const std::vector<Touch>& Input::touches() const {
    return fingers_.empty() ? mouseTouch_.touches() : fingers_.touches();
}

const HardwareAxis* Input::findAxis(std::string_view name) const {
    for (const auto& a : axes_)
        if (a.name() == name) return &a;
    return nullptr;
}

float Input::axis(std::string_view name) const {
    const HardwareAxis* a = findAxis(name);
    return a ? a->value() : 0;
}

float Input::axisRaw(std::string_view name) const {
    const HardwareAxis* a = findAxis(name);
    return a ? a->raw() : 0;
}

void Input::beginFrame() {
    keys_.beginFrame();
    fingers_.beginFrame();
    mouseTouch_.beginFrame();
}

bool Input::apply(const InputEvent& event) {
    return std::visit([this](const auto& e) { return applyEvent(e); }, event);
}

// Each axis reads keys and sticks back through this object, so events applied after this call
// reach the axes only at the next update.
void Input::updateAxes(float unscaledDeltaTime) {
    for (auto& a : axes_) a.update(*this, unscaledDeltaTime);
}

bool Input::applyEvent(const KeyEvent& e) {
    std::string name = canonicalKeyName(e.key);
    return e.down ? keys_.press(name) : keys_.release(name);
}

bool Input::applyEvent(const MouseMoveEvent& e) {
    hasMouse_ = true;
    // The position changes only when the tracker accepts the move, so a waiting event does not
    // show its position early.
    if (!mouseTouch_.move(kMouseTouchId, e.position)) return false;
    mousePosition_ = e.position;
    return true;
}

bool Input::applyEvent(const MouseButtonEvent& e) {
    hasMouse_ = true;
    const std::string name = mouseButtonKeyName(e.button);
    // Only button 0 acts as a touch; the others go straight to the key store.
    if (e.button == 0) {
        bool accepted = e.down ? mouseTouch_.down(kMouseTouchId, e.position) : mouseTouch_.up(kMouseTouchId, e.position);
        if (!accepted) return false;
    }
    if (!(e.down ? keys_.press(name) : keys_.release(name))) return false;
    mousePosition_ = e.position;
    return true;
}

bool Input::applyEvent(const TouchEvent& e) {
    switch (e.action) {
        case TouchAction::Down: return fingers_.down(e.finger, e.position);
        case TouchAction::Move: return fingers_.move(e.finger, e.position);
        case TouchAction::Up: return fingers_.up(e.finger, e.position);
        // Ends the touch through the same call as a lift, with the extra flag marking it as
        // cancelled.
        case TouchAction::Cancel: return fingers_.up(e.finger, e.position, true);
    }
    return true;
}

bool Input::applyEvent(const GamepadAxisEvent& e) {
    gamepadAxes_[static_cast<std::size_t>(e.axis)] = e.value;
    return true;
}

bool Input::applyEvent(const TiltEvent& e) {
    hasAccelerometer_ = true;
    acceleration_ = e.acceleration;
    return true;
}

bool Input::applyEvent(const ScreenSizeEvent& e) {
    // A size with a zero or negative side is accepted but ignored, so the last usable size stays
    // and code dividing by it does not meet a zero.
    if (e.width > 0 && e.height > 0) {
        screenWidth_ = e.width;
        screenHeight_ = e.height;
    }
    return true;
}

// The flag changes only after keys, fingers and the mouse touch have all let go, so inBackground()
// can stay false for a frame or more while the event waits. Coming back to the foreground releases
// nothing and is accepted at once.
bool Input::applyEvent(const AppBackgroundEvent& e) {
    // Whatever was held when the app left is let go: its key-up events never arrive. Each release
    // is all or nothing and repeatable, so an event that must wait simply runs again next frame.
    if (e.inBackground && !(keys_.releaseAll() && fingers_.cancelAll() && mouseTouch_.cancelAll())) return false;
    inBackground_ = e.inBackground;
    return true;
}

bool Input::applyEvent(const SafeAreaEvent& e) {
    // Negative insets become 0, and so does NaN, because its comparison with 0 is false.
    auto clean = [](float v) { return v > 0 ? v : 0.0f; };
    safeArea_ = {clean(e.insets.left), clean(e.insets.top), clean(e.insets.right), clean(e.insets.bottom)};
    return true;
}

}  // namespace engine
