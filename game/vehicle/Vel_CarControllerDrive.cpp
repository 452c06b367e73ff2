// The car controller's physics step on the shared drive model: steering, drive and brakes, handbrake,
// steering assist, downforce, tyre effects and traction control. The player's manual gearbox adds
// its reverse gear, its per-gear speed limit and its torque curve.
#include "game/vehicle/Vel_CarController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"
#include "game/vehicle/SpeedUnits.h"

namespace {
constexpr float kReversePushNewtons = 5000;
}  // namespace

void Vel_CarController::Move(float steering, float accel, float footbrake, float handbrake) {
    pushInReverse(accel);
    const drive::Car car = driveCar();
    // The visible wheels only show: a results-only run leaves them where they are.
    if (!engine().nothingDraws()) drive::placeWheelVisuals(car, wheelVisuals());
    if (overrideSteering) steering = overrideSteeringPower;
    steering = engine::clamp(steering, -1.0f, 1.0f);
    AccelInput = engine::clamp01(accel);
    BrakeInput = -engine::clamp(footbrake, -1.0f, 0.0f);
    handbrake = engine::clamp01(handbrake);
    steer(car, steering);
    const float brake = overrideBrake ? overrideBrakePower : BrakeInput;
    drive::State state = driveState();
    if (overrideAcceleration) {
        driveAndBrake(car, state, overrideAccelerationPower, brake);
        keepDriveState(state);
        return;
    }
    drive::assistSteering(car, state, steerHelper);
    driveAndBrake(car, state, AccelInput, brake);
    drive::applyHandbrake(car, handbrake, maxHandbrakeTorque);
    // The player's car reaches the top speed the garage shows, and no more (acceleration upgrades
    // add torque, which alone would carry it past).
    if (playerCar && car.body) drive::capSpeed(*car.body, topSpeed, speedFactor(speedometerType_));
    updateRevs(car, state);
    selectGear(car, state);
    keepDriveState(state);
    // Key shifts go through the public shift operations, which work on the fields.
    if (manual) shiftWithKeys();
    updateWidgets();
    drive::addDownforce(car, downforce);
    drive::showTyreEffects(car, wheelEffects(), slipLimit, true);
    controlTraction(car);
}

drive::Car Vel_CarController::driveCar() {
    drive::Car car{rbody.get(), &transform(), {}, m_CarDriveType};
    for (int i = 0; i < kWheels; ++i) car.wheels[i] = m_WheelColliders[i].get();
    return car;
}

std::array<engine::SceneObject*, Vel_CarController::kWheels> Vel_CarController::wheelVisuals() const {
    std::array<engine::SceneObject*, kWheels> visuals{};
    for (int i = 0; i < kWheels; ++i) visuals[i] = m_WheelMeshes[i].get();
    return visuals;
}

std::array<Vel_WheelEffects*, Vel_CarController::kWheels> Vel_CarController::wheelEffects() const {
    std::array<Vel_WheelEffects*, kWheels> effects{};
    for (int i = 0; i < kWheels; ++i) effects[i] = m_WheelEffects[i].get();
    return effects;
}

drive::State Vel_CarController::driveState() const {
    return {currentGear, gearFactor, targetGearFactor, Revs, currentTorque, previousRotation, reversing};
}

void Vel_CarController::keepDriveState(const drive::State& state) {
    currentGear = state.gear;
    gearFactor = state.gearFactor;
    targetGearFactor = state.targetGearFactor;
    Revs = state.revs;
    currentTorque = state.currentTorque;
    previousRotation = state.lastYaw;
    reversing = state.reversing;
}

// A manual car in reverse gear backs up under its own push while the brake is not yet reversing it.
void Vel_CarController::pushInReverse(float& accel) {
    if (!playerCar || reversing || currentGear != -1) return;
    if (rbody) rbody->addForce(-transform().forward() * kReversePushNewtons);
    accel = 0;
}

// The steer range narrows from maximumSteerAngle to steerAngleAtMaxSpeed as the speed, in km/h,
// approaches topSpeed / steerSensitivity.
void Vel_CarController::steer(const drive::Car& car, float steering) {
    const float speedShare = steerSensitivity * car.speedMph() * kKilometersPerMile / topSpeed;
    steerAngle = drive::steerRange(maximumSteerAngle, steerAngleAtMaxSpeed, speedShare) * steering;
    drive::steerFrontWheels(car, steerAngle);
}

void Vel_CarController::driveAndBrake(const drive::Car& car, drive::State& state, float accel, float brake) {
    applyMotorTorque(car, state, accel);
    if (overrideBrake) brake = overrideBrakePower;
    const bool forward = drive::movingForward(car, 0);
    for (engine::Wheel* wheel : car.wheels)
        if (wheel) brakeOrReverse(*wheel, forward, brake, state);
}

// The player's manual gearbox drives only below the gear's speed limit and then holds the last thrust.
void Vel_CarController::applyMotorTorque(const drive::Car& car, const drive::State& state, float accel) {
    const bool limitedByGear = playerCar && manual;
    if (!limitedByGear || speed < currentGearSpeedLimit) thrustTorque = drive::applyDriveTorque(car, state.currentTorque, accel);
    else drive::setDriveTorque(car, 0);
}

// A manual gearbox reverses only in reverse gear and below its speed limit.
void Vel_CarController::brakeOrReverse(engine::Wheel& wheel, bool forward, float brake, drive::State& state) {
    if (forward) state.reversing = false;
    if (forward || !playerCar || !manual) {
        if (drive::brakeOrReverse(wheel, forward, brake, brakeTorque, reverseTorque)) state.reversing = true;
        return;
    }
    if (brake <= 0 || state.gear != -1) return;
    state.reversing = true;
    if (speed < currentGearSpeedLimit) drive::brakeOrReverse(wheel, false, brake, brakeTorque, reverseTorque);
    else wheel.motorTorque = 0;
}

// Computer cars trade torque for grip; the player's car follows its torque curve by gear.
void Vel_CarController::controlTraction(const drive::Car& car) {
    drive::State state = driveState();
    drive::controlTraction(car, state, slipLimit, tractionControl, fullTorqueOverAllWheels);
    currentTorque = state.currentTorque;
    if (!playerCar || !car.hasDrivenWheel()) return;
    const float g = static_cast<float>(currentGear) / static_cast<float>(NoOfGears);
    currentTorque = fullTorqueOverAllWheels * torqueCurve.evaluate(g);
    currentGearSpeedLimit = currentGear < 0 ? topSpeedReverse : topSpeed * gearSpeedLimitCurve.evaluate(g);
}
