// The car controller's rev model, gearbox and widgets (the later updates of each physics step).
#include "game/vehicle/Vel_CarController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/vehicle/SpeedUnits.h"

namespace {
std::string formatWhole(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}
}  // namespace

void Vel_CarController::updateRevs(const drive::Car& car, drive::State& state) {
    const float dt = time().deltaTime();
    // The revs' slider is only ever looked at (the rev gauge shows it).
    const bool shown = RPMSlider && !engine().nothingDraws();
    if (playerCar && manual) {
        const float pedal = state.gear == -1 ? BrakeInput : AccelInput;
        drive::manualRevs(state, speed, currentGearSpeedLimit, pedal, minRPM, maxRPM, RPMFallRate, dt);
        if (shown) RPMSlider->setValue(state.gearFactor);
    } else {
        drive::automaticRevs(state, speedRatio(car), NoOfGears, dt);
        if (shown) RPMSlider->setValue(state.gearFactor);
    }
    drive::revsInGear(state, NoOfGears, revRangeBoundary);
}

// The speed over the top speed, both in the scene's speed unit (the top speed is data in that unit):
// comparing miles per hour with a top speed in km/h kept km/h cars out of their top gear.
float Vel_CarController::speedRatio(const drive::Car& car) const {
    const float perMeterPerSecond = speedFactor(speedometerType_);
    if (!car.body || topSpeed <= 0) return 0;
    return car.body->velocity().length() * (perMeterPerSecond > 0 ? perMeterPerSecond : 1) / topSpeed;
}

// Manual gearboxes shift with the keys and the shift buttons only.
void Vel_CarController::selectGear(const drive::Car& car, drive::State& state) {
    gearSpeedRange = speedRatio(car);
    const drive::GearBand band = drive::gearBand(state.gear, NoOfGears);
    upGearLimit = band.high;
    downGearLimit = band.low;
    if (!manual) drive::automaticGearChange(state, gearSpeedRange, NoOfGears);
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
    // The speed label is only ever looked at (the gear label also cues the shift sound).
    if (speedText && !engine().nothingDraws()) speedText->text = formatWhole(speed);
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
