// The car controller's rev model, gearbox and widgets (the later updates of each physics step).
#include "game/vehicle/Vel_CarController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/math/MathUtil.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/vehicle/SpeedUnits.h"

namespace {
constexpr float kAutomaticRevRate = 5;

std::string formatWhole(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}
}  // namespace

void Vel_CarController::updateRevs() {
    const float dt = time().deltaTime();
    if (playerCar && manual) {
        const float input = currentGear == -1 ? BrakeInput : AccelInput;
        const float target =
            currentGear == 0 ? minRPM : minRPM + (speed / currentGearSpeedLimit) * input - (1 - maxRPM);
        targetGearFactor = target;
        gearFactor += (target - gearFactor) * engine::clamp01(dt * RPMFallRate);
        if (std::isnan(gearFactor)) gearFactor = minRPM;
        if (RPMSlider) RPMSlider->setValue(gearFactor);
    } else {
        const float step = 1.0f / static_cast<float>(NoOfGears);
        const float low = step * static_cast<float>(currentGear);
        const float high = step * static_cast<float>(currentGear + 1);
        const float target = low == high ? 0 : engine::clamp01((std::fabs(CurrentSpeed() / topSpeed) - low) / (high - low));
        targetGearFactor = target;
        gearFactor += (target - gearFactor) * engine::clamp01(dt * kAutomaticRevRate);
        if (RPMSlider) {
            if (speedometerType_ == SpeedType::MilesPerHour) RPMSlider->setValue(gearFactor);
            else if (speedometerType_ == SpeedType::KilometerPerHour)
                RPMSlider->setValue(currentGear == 3 ? 0.9f - gearFactor : gearFactor);
        }
    }
    const float g = static_cast<float>(currentGear) / static_cast<float>(NoOfGears);
    const float k = 1 - g;
    const float bandLow = revRangeBoundary * (1 - k * k);
    const float bandHigh = g + revRangeBoundary * k;
    Revs = bandLow * (1 - gearFactor) + bandHigh * gearFactor;
}

void Vel_CarController::selectGear() {
    gearSpeedRange = std::fabs(CurrentSpeed() / topSpeed);
    const float step = 1.0f / static_cast<float>(NoOfGears);
    upGearLimit = step * static_cast<float>(currentGear + 1);
    downGearLimit = step * static_cast<float>(currentGear);
    if (manual) {
        shiftWithKeys();
    } else if (gearSpeedRange < downGearLimit && currentGear > 0) {
        --currentGear;
    } else if (gearSpeedRange > upGearLimit && currentGear < NoOfGears - 1) {
        ++currentGear;
    }
}

// One shift per key press: a shift key must go up before the next key shift.
void Vel_CarController::shiftWithKeys() {
    auto bindings = Pax_Preferences::inputData();
    if (!bindings) return;
    const engine::Input& keys = engine::input();
    if (!canShift) {
        if (keys.keyUp(bindings->shiftUp) || keys.keyUp(bindings->shiftUpJoystick)) canShift = true;
        if (keys.keyUp(bindings->shiftDown) || keys.keyUp(bindings->shiftDownJoystick)) canShift = true;
        return;
    }
    if (keys.keyDown(bindings->shiftUp) || keys.keyDown(bindings->shiftUpJoystick)) {
        canShift = false;
        ShiftUp();
    }
    if (keys.keyDown(bindings->shiftDown) || keys.keyDown(bindings->shiftDownJoystick)) {
        canShift = false;
        ShiftDown();
    }
}

void Vel_CarController::ShiftUp() {
    if (!manual || currentGear >= NoOfGears - 1) return;
    ++currentGear;
    gearFactor = minRPM;
}

// A forward gear is left downward only below its lower bound; neutral goes to reverse at any speed.
void Vel_CarController::ShiftDown() {
    if (!manual) return;
    if (gearSpeedRange < downGearLimit) {
        --currentGear;
        gearFactor = minRPM;
    } else if (currentGear == 0) {
        currentGear = -1;
        gearFactor = minRPM;
    }
}

void Vel_CarController::updateWidgets() {
    speed = rbody ? rbody->velocity().length() * speedFactor(speedometerType_) : 0;
    if (speedText) speedText->text = formatWhole(speed);
    if (playerCar && gearText) gearText->text = gearLabel();
}

// Automatic: 1-based while the throttle is pressed, "N" in first gear without throttle, "R" while
// the brake drives the car backwards; the label keeps its text otherwise.
std::string Vel_CarController::gearLabel() const {
    if (manual) {
        if (currentGear == 0) return "N";
        if (currentGear == -1) return "R";
        return std::to_string(currentGear);
    }
    std::string label = gearText->text;
    if (BrakeInput > 0 && reversing) label = "R";
    else if (currentGear == 0) label = "N";
    if (AccelInput > 0) label = std::to_string(currentGear + 1);
    return label;
}
