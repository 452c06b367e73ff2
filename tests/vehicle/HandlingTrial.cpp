/*
 * Builds one car from the shipped content on a flat pad and drives it frame by frame through the
 * virtual axes to measure how it handles. The constructor stores the upgrades, places the car and
 * lets it settle. The measurements then share that car and engine, so each begins with the speed,
 * place and heading the one before left. They advance the simulation through step(), while
 * reach(), coastDownTo() and holding() pick the throttle from the present speed.
 */
#include "HandlingTrial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "ShippedContent.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/input/VirtualAxes.h"
#include "engine/physics/GroundPlaneCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/ParticleSystem.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/vehicle/Vel_CarController.h"
#include "game/vehicle/Vel_WheelEffects.h"

namespace vehicletest {
namespace {
// Must stay the inverse of kStepsPerSecond (50 x 0.02 = 1), because the loops below count time in
// frames.
constexpr float kStep = 0.02f;
constexpr int kStepsPerSecond = 50;
const engine::Vector3 kLevel{1, 0, 1};  // keeps the level part of a direction
}  // namespace

// The order matters: the preference store has to exist before the upgrade levels are written, and
// the levels have to be written before the car's first frame, because its start adds them to its
// own figures.
HandlingTrial::HandlingTrial(int carNumber, UpgradeLevels levels) : carNumber_(carNumber), levels_(levels) {
    engine_ = std::make_unique<engine::Engine>();
    engine::installPreferences(std::make_unique<engine::PreferenceStore>());
    Pax_Preferences::SetVehicleNumber(carNumber);
    Pax_Preferences::SetVehicleTopSpeedLevel(carNumber, levels.topSpeed);
    Pax_Preferences::SetVehicleAccelerationLevel(carNumber, levels.acceleration);
    Pax_Preferences::SetVehicleBrakePowerLevel(carNumber, levels.brakePower);
    Pax_Preferences::SetVehicleTireTractionLevel(carNumber, levels.tireTraction);
    Pax_Preferences::SetVehicleSteerSensitivityLevel(carNumber, levels.steerSensitivity);
    Pax_Preferences::raceData()->vehicleNumber = carNumber;
    installShippedContent(*engine_);
    engine::Scene& scene = engine_->createEmptyScene("Handling");
    engine::SceneObject& ground = scene.createObject("Ground");
    ground.setTag("Ground");
    ground.addComponent<engine::GroundPlaneCollider>().friction = 0.9f;
    carName_ = Pax_Preferences::playableVehicles()->vehicles[static_cast<std::size_t>(carNumber)].name();
    auto carTemplate = engine::resources().find<engine::ObjectTemplate>(carName_);
    // The car is dropped from 0.3 above the origin, and settle() gives it a second to come to
    // rest. car_ does not own it; the car lives in the engine's scene.
    car_ = carTemplate->instantiate(scene, {0, 0.3f, 0}, {}).getComponent<Vel_CarController>();
    templateTopSpeed_ = car_->topSpeed;  // before its start adds the upgrades
    car_->object().getComponent<engine::Rigidbody>()->removeConstraints();  // cars arrive frozen until a race or a drive releases them
    settle();
}

HandlingTrial::~HandlingTrial() = default;

// The constructor has already run the car's start, so the upgrades are included.
float HandlingTrial::promisedTopSpeed() const { return car_->topSpeed; }

float HandlingTrial::shownTopSpeed() const {
    const auto& bonus = Pax_Preferences::playableVehicles()->vehicleUpgrades[static_cast<std::size_t>(carNumber_)].topSpeed;
    float shown = templateTopSpeed_;
    // The bonuses add up and level 0 has one too: level 2 gives the template's figure plus
    // bonus[0], bonus[1] and bonus[2].
    for (int level = 0; level <= levels_.topSpeed; ++level) shown += bonus[static_cast<std::size_t>(level)];
    return shown;
}

void HandlingTrial::step(float steering, float vertical, int count) {
    engine::virtualAxes().set("Horizontal", steering);
    engine::virtualAxes().set("Vertical", vertical);
    for (int i = 0; i < count; ++i) engine_->runFrame(kStep);
}

void HandlingTrial::settle() { step(0, 0, kStepsPerSecond); }

float HandlingTrial::speedKmh() const { return car_->rbody->velocity().length() * 3.6f; }

// The speed is tested before each frame, so a car already fast enough gets no throttle. Giving up
// after 3000 frames is not reported to the caller.
void HandlingTrial::reach(float kmh) {
    for (int i = 0; i < 60 * kStepsPerSecond && speedKmh() < kmh; ++i) step(0, 1);
}

void HandlingTrial::coastDownTo(float kmh) {
    for (int i = 0; i < 60 * kStepsPerSecond && speedKmh() > kmh; ++i) step(0, 0);
}

// Full throttle or full brake from 5 km/h off the target, proportional in between: for 60 km/h, a
// car at 57 gets 0.6 and one at 62 gets -0.4.
float HandlingTrial::holding(float kmh, float speedNow) { return engine::clamp((kmh - speedNow) * 0.2f, -1.0f, 1.0f); }

float HandlingTrial::zeroTo100() {
    // Counts from 1 because the speed is read after the frame: a car that gets there in the 300th
    // frame took 6 s. The time is from rest only on a trial that has not driven yet.
    for (int i = 1; i <= 30 * kStepsPerSecond; ++i) {
        step(0, 1);
        if (speedKmh() >= 100) return static_cast<float>(i) * kStep;
    }
    return -1;
}

float HandlingTrial::topSpeed(float seconds) {
    float best = 0;
    for (int i = 0; i < static_cast<int>(seconds * kStepsPerSecond); ++i) {
        step(0, 1);
        // The controller's own speed figure, in the display unit, not speedKmh(); this makes it
        // comparable with promisedTopSpeed().
        best = std::fmax(best, car_->speed);
    }
    return best;
}

float HandlingTrial::brakingFrom100() {
    // Overshoots by 2 km/h and rolls back, so that braking starts at about 100 with the throttle
    // already released.
    reach(102);
    coastDownTo(100);
    const engine::Vector3 start = car_->transform().position();
    for (int i = 0; i < 20 * kStepsPerSecond && speedKmh() > 0.5f; ++i) step(0, -1);
    return engine::distance(start, car_->transform().position());
}

// Held near 5 km/h with full right lock, the car's path is measured across half a turn.
float HandlingTrial::uTurnRadius() {
    float widest = 0;
    engine::Vector3 start;
    for (int i = 0; i < 40 * kStepsPerSecond; ++i) {
        const float vertical = engine::clamp((5 - speedKmh()) * 0.3f, -1.0f, 1.0f);
        step(1, vertical);
        // The first 5 s let the car settle into its circle before the starting point is taken.
        if (i == 5 * kStepsPerSecond) start = car_->transform().position();
        if (i > 5 * kStepsPerSecond) widest = std::fmax(widest, engine::distance(start, car_->transform().position()));
    }
    // The farthest point of a circle from a point on it is one diameter away. The 35 s left at
    // about 1.4 m/s cover some 48 m, enough for half a turn of a circle up to about 15 m in
    // radius.
    return widest / 2;
}

float HandlingTrial::lowestUprightnessInAFullTurnAtTopSpeed() {
    step(0, 1, 45 * kStepsPerSecond);
    float lowest = 1;
    for (int i = 0; i < 4 * kStepsPerSecond; ++i) {
        step(1, 1);
        // The cosine of the body's tilt: 1 level, 0.5 at 60 degrees, negative once it is past its
        // side.
        lowest = std::fmin(lowest, car_->transform().up().y);
    }
    return lowest;
}

float HandlingTrial::lowestUprightnessAtFullLock() {
    float lowest = 1;
    const float nearTop = car_->topSpeed * 0.97f;  // the last few km/h of the top speed take long to gain
    // The bound lies one step beyond nearTop so that the last pass runs at nearTop itself: a top
    // speed of 200 gives 194, and the passes run at 40, 80, 120, 160 and 194.
    for (float kmh = 40; kmh < nearTop + 40; kmh += 40) {
        step(0, 0, kStepsPerSecond);  // straight again after the last turn
        reach(std::fmin(kmh, nearTop));
        for (int i = 0; i < 3 * kStepsPerSecond; ++i) {
            step(1, 1);
            lowest = std::fmin(lowest, car_->transform().up().y);
        }
    }
    return lowest;
}

// Each steering share held for 4 s at 60 km/h, then a second measured: the path's sideways
// acceleration while the car runs round a steady circle (speed held, the body pointing along its path
// within 12 degrees, not spinning). The highest over all shares.
float HandlingTrial::steadyCorneringGrip() {
    constexpr float kKmh = 60;
    float highest = 0;
    for (int tenth = 1; tenth <= 10; ++tenth) {
        const float steering = static_cast<float>(tenth) / 10;
        // Straightens the car between shares; reach() then makes up speed lost in the last turn.
        step(0, holding(kKmh, speedKmh()), kStepsPerSecond);
        reach(kKmh);
        for (int i = 0; i < 4 * kStepsPerSecond; ++i) step(steering, holding(kKmh, speedKmh()));
        const engine::Vector3 from = car_->rbody->velocity();
        const float yawFrom = car_->transform().eulerAngles().y;
        bool steady = true;
        for (int i = 0; i < kStepsPerSecond; ++i) {
            step(steering, holding(kKmh, speedKmh()));
            const engine::Vector3 v = car_->rbody->velocity();
            // Both directions are flattened first, so that pitch and bounce do not count as
            // sliding sideways.
            const float sideslip = engine::angle(engine::scale(car_->transform().forward(), kLevel), engine::scale(v, kLevel));
            // One bad frame rules out the whole share, since steady never turns true again within
            // it.
            steady = steady && std::fabs(speedKmh() - kKmh) < 4 && sideslip < 12;
        }
        const engine::Vector3 to = car_->rbody->velocity();
        // The angle between the two level velocities, from their cross and dot products, in
        // radians. It is at most half a turn, so a path that turned further within the second
        // would read too small.
        const float pathTurn = std::fabs(std::atan2(from.x * to.z - from.z * to.x, from.x * to.x + from.z * to.z));
        const float bodyTurn = std::fabs(engine::deltaAngle(yawFrom, car_->transform().eulerAngles().y)) * 3.14159265f / 180;
        // Path and body must turn by the same amount within 0.1 rad, about 6 degrees; a spinning
        // car turns its body further than its path.
        steady = steady && std::fabs(pathTurn - bodyTurn) < 0.1f;
        // Sideways acceleration is turn rate times speed. The turn was measured over one second,
        // so it is the rate: 0.5 rad at 16.7 m/s gives 8.3 m/s², or 0.85 g.
        if (steady) highest = std::fmax(highest, pathTurn * (from.length() + to.length()) / 2);
    }
    // Stays 0 when no share gave a steady circle.
    return highest / 9.81f;
}

float HandlingTrial::turnInDegrees() {
    constexpr float kKmh = 80;
    reach(kKmh);
    coastDownTo(kKmh);
    const engine::Vector3 from = car_->rbody->velocity();
    // No throttle or brake during the half second, so the tyres are only asked to steer.
    step(1, 0, kStepsPerSecond / 2);
    const engine::Vector3 to = car_->rbody->velocity();
    return std::fabs(std::atan2(from.x * to.z - from.z * to.x, from.x * to.x + from.z * to.z)) * 180 / 3.14159265f;
}

int HandlingTrial::wheelsSkiddingWithOneTrail() {
    Pax_Preferences::inputData()->useMobileController = false;
    while (speedKmh() < 60) step(0, 1);
    engine::virtualAxes().set("Emergency Brake", 1);
    std::array<bool, 4> wasSkidding{};
    std::array<bool, 4> skidded{};
    int skidStarts = 0;
    for (int i = 0; i < kStepsPerSecond; ++i) {
        step(0.6f, 0);
        for (std::size_t w = 0; w < 4; ++w) {
            const Vel_WheelEffects& effects = *car_->m_WheelEffects[w];
            // Counts beginnings, not frames: a wheel that skids, grips and skids again adds two,
            // and two trails are expected of it.
            if (effects.skidding && !wasSkidding[w]) ++skidStarts;
            if (effects.skidding && !effects.m_SkidTrail) return -1;
            wasSkidding[w] = effects.skidding;
            skidded[w] = skidded[w] || effects.skidding;
        }
    }
    engine::virtualAxes().set("Emergency Brake", 0);
    int trails = 0;
    // Trails are counted by object name over the whole scene, after the run, to be matched against
    // the skid starts.
    engine_->scene().forEachObject([&](engine::SceneObject& o) { trails += o.name() == "Skid Trail(Clone)"; });
    const auto* smoke = car_->object().findChild("Smoke")->getComponent<engine::ParticleSystem>();
    if (trails != skidStarts || smoke->particleCount() == 0) return -1;
    return static_cast<int>(std::count(skidded.begin(), skidded.end(), true));
}

bool HandlingTrial::randomDriveStaysFinite(float seconds, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> input(-1, 1);
    Pax_Preferences::inputData()->useMobileController = false;
    const int total = static_cast<int>(seconds * kStepsPerSecond);
    // Inputs change every half second and are held for 25 frames, so the last block may run past
    // the requested time.
    for (int i = 0; i < total; i += kStepsPerSecond / 2) {
        // A draw from -1 to 1 exceeds 0.8 about one time in ten; the 0.9 of the nitro calls is
        // passed about one time in twenty.
        engine::virtualAxes().set("Emergency Brake", input(random) > 0.8f ? 1.0f : 0.0f);
        if (input(random) > 0.9f) car_->NitroOn();
        if (input(random) > 0.9f) car_->NitroOff();
        // The second draw is mapped from -1..1 to 0..1, so the drive varies the throttle and never
        // asks for the brake on this axis.
        step(input(random), input(random) * 0.5f + 0.5f, kStepsPerSecond / 2);
        const engine::Vector3 p = car_->transform().position();
        if (!engine::isFinite(p) || !engine::isFinite(car_->rbody->velocity()) || !std::isfinite(car_->Revs) ||
            !std::isfinite(car_->speed))
            return false;
    }
    return true;
}

}  // namespace vehicletest
