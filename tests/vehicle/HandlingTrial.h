#pragma once
// Handling measurements of one shipped car on an endless flat pad, driven headless through the
// virtual axes like the player drives it: acceleration, top speed, braking, turning, stability,
// tyre effects and a long random drive. Shared by the handling tests and the benchmark.
#include <memory>
#include <string>

#include "engine/core/Engine.h"

class Vel_CarController;

namespace vehicletest {

// The garage's five upgrade levels of one car, 0-9 each.
struct UpgradeLevels {
    int topSpeed = 0;
    int acceleration = 0;
    int brakePower = 0;
    int tireTraction = 0;
    int steerSensitivity = 0;

    static UpgradeLevels all(int level) { return {level, level, level, level, level}; }
};

class HandlingTrial {
public:
    // carNumber indexes the player roster; starts the car at rest at the origin with these upgrades.
    explicit HandlingTrial(int carNumber, UpgradeLevels levels = {});
    ~HandlingTrial();

    const std::string& carName() const { return carName_; }
    Vel_CarController& car() const { return *car_; }
    float promisedTopSpeed() const;  // display unit
    // The top speed the garage shows for the car at the trial's upgrade level: the template's figure
    // and every level's bonus up to it.
    float shownTopSpeed() const;

    // Full throttle from rest: seconds to 100 km/h, or a negative value when not reached in 30 s.
    float zeroTo100();
    // The highest speed in the display unit over a long full-throttle run.
    float topSpeed(float seconds = 60);
    // From 100 km/h, full brake: metres until the car stands.
    float brakingFrom100();
    // Full steering at walking pace: the radius of the circle the car drives, metres.
    float uTurnRadius();
    // At its top speed, full steering for a few seconds: the lowest vertical component of the body's
    // up direction (1 level, 0 on its side).
    float lowestUprightnessInAFullTurnAtTopSpeed();
    // Full steering held at every speed from 40 km/h up to the top speed in steps of 40 km/h: the
    // lowest vertical component of the body's up direction over all of them.
    float lowestUprightnessAtFullLock();
    // Held at 60 km/h while the steering winds slowly from straight to full lock: the highest
    // sideways acceleration of the path over half a second, in g.
    float steadyCorneringGrip();
    // From 80 km/h straight ahead, full steering for half a second: how far the path has turned,
    // degrees.
    float turnInDegrees();
    // A handbrake turn from 60 km/h: how many wheels skidded, each with one trail per skid and smoke;
    // -1 when a skid had no trail, a trail too many was left, or nothing smoked.
    int wheelsSkiddingWithOneTrail();
    // Random inputs for that long: true when every pose and speed stayed finite.
    bool randomDriveStaysFinite(float seconds, unsigned seed);

private:
    void step(float steering, float vertical, int count = 1);
    float speedKmh() const;
    void settle();
    // Full throttle up to kmh, or coasting down to it; each gives up after a minute.
    void reach(float kmh);
    void coastDownTo(float kmh);
    // Throttle or brake that holds the speed near kmh.
    static float holding(float kmh, float speedNow);

    std::unique_ptr<engine::Engine> engine_;
    std::string carName_;
    Vel_CarController* car_ = nullptr;
    int carNumber_ = 0;
    UpgradeLevels levels_;
    float templateTopSpeed_ = 0;
};

}  // namespace vehicletest
