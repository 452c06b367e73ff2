// The car controller's physics step: steering, drive and brakes, handbrake, steering assist,
// downforce, tyre effects and traction control.
#include "game/vehicle/Vel_CarController.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "game/vehicle/SpeedUnits.h"

namespace {
constexpr float kReversePushNewtons = 5000;
constexpr float kForwardConeDegrees = 50;
constexpr float kSteerAssistLimitDegrees = 10;
}  // namespace

void Vel_CarController::Move(float steering, float accel, float footbrake, float handbrake) {
    pushInReverse(accel);
    placeWheelMeshes();
    if (overrideSteering) steering = overrideSteeringPower;
    steering = engine::clamp(steering, -1.0f, 1.0f);
    AccelInput = engine::clamp01(accel);
    BrakeInput = -engine::clamp(footbrake, -1.0f, 0.0f);
    handbrake = engine::clamp01(handbrake);
    steer(steering);
    const float brake = overrideBrake ? overrideBrakePower : BrakeInput;
    if (overrideAcceleration) {
        driveAndBrake(overrideAccelerationPower, brake);
        return;
    }
    assistSteering();
    driveAndBrake(AccelInput, brake);
    applyHandbrake(handbrake);
    updateRevs();
    selectGear();
    updateWidgets();
    addDownforce();
    showTyreEffects();
    controlTraction();
}

// A manual car in reverse gear backs up under its own push while the brake is not yet reversing it.
void Vel_CarController::pushInReverse(float& accel) {
    if (!playerCar || reversing || currentGear != -1) return;
    if (rbody) rbody->addForce(-transform().forward() * kReversePushNewtons);
    accel = 0;
}

void Vel_CarController::placeWheelMeshes() {
    for (int i = 0; i < kWheels; ++i) {
        engine::Wheel* wheel = m_WheelColliders[i].get();
        engine::SceneObject* mesh = m_WheelMeshes[i].get();
        if (!wheel || !mesh) continue;
        engine::Vector3 position;
        engine::Quaternion rotation;
        wheel->worldPose(position, rotation);
        mesh->transform().setPositionAndRotation(position, rotation);
    }
}

// The steer range narrows from maximumSteerAngle to steerAngleAtMaxSpeed as the speed, in km/h,
// approaches topSpeed / steerSensitivity.
void Vel_CarController::steer(float steering) {
    const float t = engine::clamp01(steerSensitivity * CurrentSpeed() * kKilometersPerMile / topSpeed);
    steerAngle = (maximumSteerAngle + (steerAngleAtMaxSpeed - maximumSteerAngle) * t) * steering;
    for (int i = 0; i < 2; ++i)
        if (m_WheelColliders[i]) m_WheelColliders[i]->steerAngle = steerAngle;
}

// The velocity follows part of the body's yaw change, so the car goes where it points; skipped
// while a wheel is in the air and after a large jump of the yaw.
void Vel_CarController::assistSteering() {
    for (const auto& wheel : m_WheelColliders)
        if (wheel && wheel->groundHit().normal == engine::Vector3{}) return;
    const float yaw = transform().eulerAngles().y;
    if (std::fabs(previousRotation - yaw) < kSteerAssistLimitDegrees && rbody) {
        const engine::Quaternion turn =
            engine::Quaternion::angleAxis((yaw - previousRotation) * steerHelper, engine::Vector3::up());
        rbody->setVelocity(turn * rbody->velocity());
    }
    previousRotation = yaw;
}

bool Vel_CarController::isDriven(int wheel) const {
    switch (m_CarDriveType) {
        case CarDriveType::FrontWheelDrive: return wheel < 2;
        case CarDriveType::RearWheelDrive: return wheel >= 2;
        case CarDriveType::FourWheelDrive: return true;
    }
    return false;
}

void Vel_CarController::driveAndBrake(float accel, float brake) {
    applyMotorTorque(accel);
    if (overrideBrake) brake = overrideBrakePower;
    for (const auto& wheel : m_WheelColliders)
        if (wheel) brakeOrReverse(*wheel, brake);
}

void Vel_CarController::applyMotorTorque(float accel) {
    const bool limitedByGear = playerCar && manual;
    const bool belowGearLimit = speed < currentGearSpeedLimit;
    const float share = m_CarDriveType == CarDriveType::FourWheelDrive ? 0.25f : 0.5f;
    if (!limitedByGear || belowGearLimit) thrustTorque = currentTorque * share * accel;
    const float torque = !limitedByGear || belowGearLimit ? thrustTorque : 0;
    for (int i = 0; i < kWheels; ++i)
        if (isDriven(i) && m_WheelColliders[i]) m_WheelColliders[i]->motorTorque = torque;
}

// Zero-length vectors count as an angle of 0 degrees.
bool Vel_CarController::movingForward() const {
    if (CurrentSpeed() <= 0) return false;
    const engine::Vector3 velocity = rbody->velocity();
    const engine::Vector3 forward = transform().forward();
    if (velocity.sqrLength() == 0 || forward.sqrLength() == 0) return true;
    return engine::angle(forward, velocity) < kForwardConeDegrees;
}

void Vel_CarController::brakeOrReverse(engine::Wheel& wheel, float brake) {
    if (movingForward()) {
        reversing = false;
        wheel.brakeTorque = brake * brakeTorque;
        return;
    }
    if (brake <= 0) return;
    if (!playerCar || !manual) {
        reversing = true;
        wheel.brakeTorque = 0;
        wheel.motorTorque = -reverseTorque * brake;
    } else if (currentGear == -1) {
        reversing = true;
        if (speed < currentGearSpeedLimit) {
            wheel.brakeTorque = 0;
            wheel.motorTorque = -reverseTorque * brake;
        } else {
            wheel.motorTorque = 0;
        }
    }
}

void Vel_CarController::applyHandbrake(float handbrake) {
    if (handbrake <= 0) return;
    for (int i = 2; i < kWheels; ++i)
        if (m_WheelColliders[i]) m_WheelColliders[i]->brakeTorque = handbrake * maxHandbrakeTorque;
}

void Vel_CarController::addDownforce() {
    if (rbody) rbody->addForce(-transform().up() * downforce * rbody->velocity().length());
}

// At most one skid sound of the car starts per step; a wheel that grips again ends its own trail.
void Vel_CarController::showTyreEffects() {
    for (int i = 0; i < kWheels; ++i) {
        engine::Wheel* wheel = m_WheelColliders[i].get();
        Vel_WheelEffects* effects = m_WheelEffects[i].get();
        if (!wheel || !effects) continue;
        const engine::WheelHit& hit = wheel->groundHit();
        if (std::fabs(hit.forwardSlip) >= slipLimit || std::fabs(hit.sidewaysSlip) >= slipLimit) {
            effects->EmitTyreSmoke();
            bool anyPlaying = false;
            for (const auto& other : m_WheelEffects) anyPlaying = anyPlaying || (other && other->PlayingAudio);
            if (!anyPlaying && effects->enabled()) effects->PlayAudio();
        } else {
            if (effects->PlayingAudio) effects->StopAudio();
            effects->EndSkidTrail();
        }
    }
}

// Computer cars trade torque for grip; the player's car follows its torque curve by gear.
void Vel_CarController::controlTraction() {
    for (int i = 0; i < kWheels; ++i) {
        if (!isDriven(i) || !m_WheelColliders[i]) continue;
        const float slip = m_WheelColliders[i]->groundHit().forwardSlip;
        if (slip >= slipLimit && currentTorque >= 0) {
            currentTorque -= 10 * tractionControl;
        } else {
            currentTorque += 10 * tractionControl;
            if (currentTorque > fullTorqueOverAllWheels) currentTorque = fullTorqueOverAllWheels;
        }
        if (!playerCar) continue;
        const float g = static_cast<float>(currentGear) / static_cast<float>(NoOfGears);
        currentTorque = fullTorqueOverAllWheels * torqueCurve.evaluate(g);
        currentGearSpeedLimit = currentGear < 0 ? topSpeedReverse : topSpeed * gearSpeedLimitCurve.evaluate(g);
    }
}
