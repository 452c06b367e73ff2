#pragma once
// The drive model every car of the game shares: plain functions over a body and four wheels, and the
// little state a car carries from one physics step to the next. The drive components (the player's
// and racers' Vel_CarController, the test car, the city car and the traffic driver) keep their own
// authored fields, map them onto these calls once per physics step and differ only in parameters and
// in the few steps of their own.
//
// Wheels: 0 and 1 are the front (steered) wheels, 2 and 3 the rear (handbrake) wheels; any may be
// missing. Speeds are miles per hour unless a function says otherwise; angles are degrees.
//
// A step of a full drive model, in order: placeWheelVisuals, steerFrontWheels (with steerRange for a
// range that narrows with speed), assistSteering, applyDriveTorque and brakeOrReverse per wheel (with
// movingForward), capSpeed, applyHandbrake, automaticRevs or manualRevs then revsInGear,
// automaticGearChange, addDownforce, showTyreEffects, controlTraction.
#include <array>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"
#include "game/vehicle/SpeedUnits.h"

// Which wheels the motor drives.
enum class CarDriveType { FrontWheelDrive = 0, RearWheelDrive = 1, FourWheelDrive = 2 };

namespace drive {

inline constexpr int kWheels = 4;

// The physical car of one step: its body, the body's transform (forward, up and yaw) and its wheels.
struct Car {
    engine::Rigidbody* body = nullptr;
    engine::Transform* frame = nullptr;
    std::array<engine::Wheel*, kWheels> wheels{};
    CarDriveType driveType = CarDriveType::FourWheelDrive;

    // Miles per hour, never negative; 0 without a body.
    float speedMph() const { return body ? body->velocity().length() * kMilesPerHourPerMeterPerSecond : 0; }
    bool isDriven(int wheel) const;
    bool hasDrivenWheel() const;
};

// What the drive model carries between steps.
struct State {
    int gear = 0;                // -1 reverse (manual gearboxes only), 0 first (neutral on a manual), ...
    float gearFactor = 0;        // smoothed position inside the gear's band, 0..1
    float targetGearFactor = 0;  // what gearFactor is moving toward
    float revs = 0;              // 0..1, for the engine sound and the rev counter
    float currentTorque = 0;     // total drive torque after traction control
    float lastYaw = 0;           // body yaw at the last steering assist
    bool reversing = false;      // the brake drives the car backwards
};

// Each visible wheel takes its wheel's world pose.
void placeWheelVisual(const engine::Wheel* wheel, engine::SceneObject* visual);
void placeWheelVisuals(const Car& car, const std::array<engine::SceneObject*, kWheels>& visuals);

// The steer angle at full lock, narrowing from atStandstill to atTopSpeed as speedShare goes 0..1
// (clamped).
float steerRange(float atStandstill, float atTopSpeed, float speedShare);
void steerFrontWheels(const Car& car, float angle);

// The velocity follows `helper` of the body's yaw change, so the car goes where it points. Skipped,
// lastYaw kept, while a wheel is off the ground; a yaw jump of 10 degrees or more is not followed.
void assistSteering(const Car& car, State& state, float helper);

// Share of the total torque each driven wheel gets: a half on two-wheel drive, a quarter on four.
float wheelShare(CarDriveType type);
// Sets the motor torque of every driven wheel and takes it off the others.
void setDriveTorque(const Car& car, float torquePerWheel);
// Total torque × accel spread over the driven wheels; returns the torque per driven wheel.
float applyDriveTorque(const Car& car, float totalTorque, float accel);

// The body moves forward: faster than aboveMph and within 50 degrees of where it points (a zero
// velocity or forward counts as straight ahead). Player and racer cars use 0, city cars 5.
bool movingForward(const Car& car, float aboveMph);
// Moving forward, the wheel brakes with brake × brakeTorque; otherwise a pressed brake drives it
// backwards with reverseTorque × brake and no brake torque. Returns true when it reversed.
bool brakeOrReverse(engine::Wheel& wheel, bool forward, float brake, float brakeTorque, float reverseTorque);

// Hard speed cap: above `cap` (in the unit of `unitsPerMeterPerSecond`) the velocity is scaled back
// to the cap in its own direction. A factor of 0 (no unit) caps nothing. Returns the speed before
// the cap, in that unit.
float capSpeed(engine::Rigidbody& body, float cap, float unitsPerMeterPerSecond);

// The rear wheels brake with handbrake × maxTorque when the handbrake is pulled.
void applyHandbrake(const Car& car, float handbrake, float maxTorque);

// The gear's band of the speed ratio (speed over top speed): [gear / gears, (gear + 1) / gears].
struct GearBand {
    float low = 0;
    float high = 0;
};
GearBand gearBand(int gear, int gears);
// Automatic gearboxes: the gear factor follows the speed ratio's place inside the gear's band.
void automaticRevs(State& state, float speedRatio, int gears, float dt);
// Manual gearboxes: the factor follows the speed's share of the gear's limit times the pedal, within
// [minRPM, maxRPM]; neutral idles at minRPM. A factor that is not a number restarts at minRPM.
void manualRevs(State& state, float speed, float gearSpeedLimit, float pedal, float minRPM, float maxRPM,
                float fallRate, float dt);
// Revs from the gear factor inside the gear's rev band.
void revsInGear(State& state, int gears, float revRangeBoundary);
// One gear down below the band, one up above it, within first .. gears - 1. Returns the change.
int automaticGearChange(State& state, float speedRatio, int gears);

// Pushes the body down by downforce × its speed (metres per second).
void addDownforce(const Car& car, float downforce);

// A wheel slipping at slipLimit or more (either way) smokes and starts its skid sound when no wheel
// of the car plays one (only an enabled effect when onlyEnabled); a gripping wheel stops its sound
// and ends its skid trail. Effects is any tyre-effect component with EmitTyreSmoke, PlayAudio,
// StopAudio, EndSkidTrail and PlayingAudio.
template <class Effects>
void showTyreEffects(const Car& car, const std::array<Effects*, kWheels>& effects, float slipLimit, bool onlyEnabled) {
    for (int i = 0; i < kWheels; ++i) {
        engine::Wheel* wheel = car.wheels[i];
        Effects* effect = effects[i];
        if (!wheel || !effect) continue;
        const engine::WheelHit& hit = wheel->groundHit();
        if (std::fabs(hit.forwardSlip) >= slipLimit || std::fabs(hit.sidewaysSlip) >= slipLimit) {
            effect->EmitTyreSmoke();
            bool anyPlaying = false;
            for (Effects* other : effects) anyPlaying = anyPlaying || (other && other->PlayingAudio);
            if (!anyPlaying && (!onlyEnabled || effect->enabled())) effect->PlayAudio();
        } else {
            if (effect->PlayingAudio) effect->StopAudio();
            effect->EndSkidTrail();
        }
    }
}

// Per driven wheel: a forward slip at slipLimit or more takes 10 × strength off the torque (while
// it is not negative), grip gives it back up to fullTorque.
void controlTraction(const Car& car, State& state, float slipLimit, float strength, float fullTorque);

}  // namespace drive
