/*
 * Turns held keys and a stick into one axis value. Each update stores the key target, the smoothed
 * key value and the stick reading, and value() and raw() choose between them.
 */
#include "engine/input/HardwareAxis.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"

namespace engine {
namespace {
float furtherFromZero(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }
}  // namespace

float HardwareAxis::keyTarget(const Input& input) const {
    float target = 0;
    for (const auto& key : binding_.negativeKeys)
        if (input.keyHeldCanonical(key)) target -= 1;
    for (const auto& key : binding_.positiveKeys)
        if (input.keyHeldCanonical(key)) target += 1;
    // Two positive keys still give 1, and one key on each side gives 0, which then falls back at
    // the gravity rate.
    return clamp(target, -1.0f, 1.0f);
}

void HardwareAxis::update(const Input& input, float dt) {
    keyRaw_ = keyTarget(input);
    // With the value at 0.6 and the target at -1, it restarts from 0; at sensitivity 3 and dt 0.1
    // this update ends at -0.3.
    if (keyRaw_ != 0 && keyValue_ != 0 && sign(keyRaw_) != sign(keyValue_)) keyValue_ = 0;
    const float rate = keyRaw_ != 0 ? binding_.sensitivity : binding_.gravity;
    keyValue_ = moveTowards(keyValue_, keyRaw_, rate * dt);
    float stick = binding_.stickAxis >= 0 ? input.gamepadAxis(static_cast<GamepadAxis>(binding_.stickAxis)) : 0;
    stick_ = std::fabs(stick) < kStickDeadZone ? 0 : stick;
}

float HardwareAxis::value() const { return furtherFromZero(keyValue_, stick_); }

float HardwareAxis::raw() const { return furtherFromZero(keyRaw_, stick_); }

}  // namespace engine
