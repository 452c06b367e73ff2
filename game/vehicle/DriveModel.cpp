/*
 * Turns pedals, steering and speed into wheel torques, steer angles and body velocity, one physics
 * step at a time. The caller fills a Car and keeps a State, whose gear, gearFactor and
 * currentTorque carry over between calls. Order matters: setDriveTorque writes the motor torque of
 * every wheel present, so brakeOrReverse has to follow it, and revsInGear reads the gearFactor
 * that automaticRevs or manualRevs has just moved.
 */
#include "game/vehicle/DriveModel.h"

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"

namespace drive {

namespace {
constexpr float kForwardConeDegrees = 50;
constexpr float kSteerAssistLimitDegrees = 10;
constexpr float kAutomaticRevRate = 5;
constexpr float kTractionStep = 10;
}  // namespace

bool Car::isDriven(int wheel) const {
    switch (driveType) {
        case CarDriveType::FrontWheelDrive: return wheel < 2;
        case CarDriveType::RearWheelDrive: return wheel >= 2;
        case CarDriveType::FourWheelDrive: return true;
    }
    // Reached only by a driveType outside the three named values.
    return false;
}

// Missing wheels do not count: a rear-wheel-drive car with only its front wheels has no driven
// wheel.
bool Car::hasDrivenWheel() const {
    for (int i = 0; i < kWheels; ++i)
        if (wheels[i] && isDriven(i)) return true;
    return false;
}

void placeWheelVisual(const engine::Wheel* wheel, engine::SceneObject* visual) {
    if (!wheel || !visual) return;
    engine::Vector3 position;
    engine::Quaternion rotation;
    wheel->worldPose(position, rotation);
    visual->transform().setPositionAndRotation(position, rotation);
}

void placeWheelVisuals(const Car& car, const std::array<engine::SceneObject*, kWheels>& visuals) {
    for (int i = 0; i < kWheels; ++i) placeWheelVisual(car.wheels[i], visuals[i]);
}

float steerRange(float atStandstill, float atTopSpeed, float speedShare) {
    // From 40 at a standstill to 20 at top speed, a share of 0.5 gives 30, and a share of 1.5
    // still gives 20.
    return atStandstill + (atTopSpeed - atStandstill) * engine::clamp01(speedShare);
}

void steerFrontWheels(const Car& car, float angle) {
    for (int i = 0; i < 2; ++i)
        if (car.wheels[i]) car.wheels[i]->steerAngle = angle;
}

void assistSteering(const Car& car, State& state, float helper) {
    for (engine::Wheel* wheel : car.wheels)
        if (wheel && wheel->groundHit().normal == engine::Vector3{}) return;
    const float yaw = car.frame->rotation().yaw();
    if (std::fabs(state.lastYaw - yaw) < kSteerAssistLimitDegrees && car.body) {
        // A yaw change of 4 degrees with a helper of 0.5 turns the velocity by 2 degrees; its
        // length stays the same.
        const engine::Quaternion turn = engine::Quaternion::angleAxis((yaw - state.lastYaw) * helper, engine::Vector3::up());
        car.body->setVelocity(turn * car.body->velocity());
    }
    // Stored after a skipped jump too, so the next step measures from the new yaw.
    state.lastYaw = yaw;
}

float wheelShare(CarDriveType type) { return type == CarDriveType::FourWheelDrive ? 0.25f : 0.5f; }

// The wheels that do not drive roll free: a reverse gives every wheel reverse torque, which must not
// stay on them once the car drives on (it would brake the car for good, or spin them backwards).
void setDriveTorque(const Car& car, float torquePerWheel) {
    for (int i = 0; i < kWheels; ++i)
        if (car.wheels[i]) car.wheels[i]->motorTorque = car.isDriven(i) ? torquePerWheel : 0;
}

float applyDriveTorque(const Car& car, float totalTorque, float accel) {
    // On rear-wheel drive a total of 400 at half accel gives 400 × 0.5 × 0.5 = 100 per driven
    // wheel; on four-wheel drive it gives 50.
    const float perWheel = totalTorque * wheelShare(car.driveType) * accel;
    setDriveTorque(car, perWheel);
    return perWheel;
}

bool movingForward(const Car& car, float aboveMph) {
    // Without a body the speed is 0, so for an aboveMph of 0 or more this returns before body is
    // read below.
    if (car.speedMph() <= aboveMph) return false;
    const engine::Vector3 velocity = car.body->velocity();
    const engine::Vector3 forward = car.frame->forward();
    if (velocity.sqrLength() == 0 || forward.sqrLength() == 0) return true;
    return engine::angle(forward, velocity) < kForwardConeDegrees;
}

bool brakeOrReverse(engine::Wheel& wheel, bool forward, float brake, float brakeTorque, float reverseTorque) {
    if (forward) {
        // Written at brake 0 as well, which releases the braking of the step before.
        wheel.brakeTorque = brake * brakeTorque;
        return false;
    }
    if (brake <= 0) return false;
    wheel.brakeTorque = 0;
    // Replaces the torque applyDriveTorque gave this wheel: a brake of 0.5 with a reverseTorque of
    // 500 gives -250.
    wheel.motorTorque = -reverseTorque * brake;
    return true;
}

float capSpeed(engine::Rigidbody& body, float cap, float unitsPerMeterPerSecond) {
    const engine::Vector3 velocity = body.velocity();
    const float speed = velocity.length() * unitsPerMeterPerSecond;
    // With a cap of 100 and a factor of 3.6, a body at 30 m/s reads 108 and is set to 100 / 3.6,
    // about 27.8 m/s. Testing the factor first keeps the division away from zero.
    if (unitsPerMeterPerSecond > 0 && speed > cap) body.setVelocity(velocity.normalized() * (cap / unitsPerMeterPerSecond));
    return speed;
}

void applyHandbrake(const Car& car, float handbrake, float maxTorque) {
    // A released handbrake leaves the rear wheels the torque brakeOrReverse set; a pulled one
    // replaces that torque, so this has to run later.
    if (handbrake <= 0) return;
    for (int i = 2; i < kWheels; ++i)
        if (car.wheels[i]) car.wheels[i]->brakeTorque = handbrake * maxTorque;
}

// Gear 2 of 5 spans 0.4 to 0.6. gears must not be 0.
GearBand gearBand(int gear, int gears) {
    const float step = 1.0f / static_cast<float>(gears);
    return {step * static_cast<float>(gear), step * static_cast<float>(gear + 1)};
}

void automaticRevs(State& state, float speedRatio, int gears, float dt) {
    const GearBand band = gearBand(state.gear, gears);
    // In gear 2 of 5 a speed ratio of 0.5 lies halfway through the band, so the target is 0.5.
    const float target = band.low == band.high ? 0 : engine::clamp01((speedRatio - band.low) / (band.high - band.low));
    state.targetGearFactor = target;
    // A step of 0.02 seconds closes a tenth of the gap; the clamp keeps a long step from
    // overshooting the target.
    state.gearFactor += (target - state.gearFactor) * engine::clamp01(dt * kAutomaticRevRate);
}

void manualRevs(State& state, float speed, float gearSpeedLimit, float pedal, float minRPM, float maxRPM,
                float fallRate, float dt) {
    const float target = state.gear == 0 ? minRPM : minRPM + (speed / gearSpeedLimit) * pedal - (1 - maxRPM);
    state.targetGearFactor = target;
    state.gearFactor += (target - state.gearFactor) * engine::clamp01(dt * fallRate);
    // Smoothing builds on the old factor, so a NaN, such as from 0 / 0 at a standstill with a gear
    // limit of 0, would otherwise stay for good.
    if (std::isnan(state.gearFactor)) state.gearFactor = minRPM;
}

// Higher gears start higher in the rev range. With a boundary of 1, gear 0 of 5 runs from 0 to 1;
// gear 2 has k = 0.6 and runs from 1 - 0.36 = 0.64 to 1, so a gearFactor of 0.5 gives revs of
// 0.82.
void revsInGear(State& state, int gears, float revRangeBoundary) {
    const float g = static_cast<float>(state.gear) / static_cast<float>(gears);
    const float k = 1 - g;
    const float bandLow = revRangeBoundary * (1 - k * k);
    const float bandHigh = g + revRangeBoundary * k;
    state.revs = bandLow * (1 - state.gearFactor) + bandHigh * state.gearFactor;
}

int automaticGearChange(State& state, float speedRatio, int gears) {
    const GearBand band = gearBand(state.gear, gears);
    // Both comparisons are strict, so a ratio exactly on a band edge keeps the gear. A large
    // change of speed takes several calls, one gear each.
    if (speedRatio < band.low && state.gear > 0) {
        --state.gear;
        return -1;
    }
    if (speedRatio > band.high && state.gear < gears - 1) {
        ++state.gear;
        return 1;
    }
    return 0;
}

void addDownforce(const Car& car, float downforce) {
    if (car.body) car.body->addForce(-car.frame->up() * downforce * car.body->velocity().length());
}

void controlTraction(const Car& car, State& state, float slipLimit, float strength, float fullTorque) {
    for (int i = 0; i < kWheels; ++i) {
        if (!car.isDriven(i) || !car.wheels[i]) continue;
        // Each driven wheel adjusts the one shared total, so four gripping wheels at strength 1
        // add 40 per call. A negative total takes the other branch even while slipping: from 5 it
        // drops to -5, and the next wheel brings it back to 5.
        if (car.wheels[i]->groundHit().forwardSlip >= slipLimit && state.currentTorque >= 0) {
            state.currentTorque -= kTractionStep * strength;
        } else {
            state.currentTorque += kTractionStep * strength;
            if (state.currentTorque > fullTorque) state.currentTorque = fullTorque;
        }
    }
}

}  // namespace drive
