// What the player feels, for every car of the roster, measured headless on the shipped templates:
// the roster's bands from the cheapest to the most expensive car, what each upgrade at its last level
// changes, and the top speed the garage shows.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "HandlingFigures.h"
#include "HandlingTrial.h"
#include "game/vehicle/Vel_CarController.h"

namespace vehicletest {
namespace {

constexpr int kRosterSize = 10;  // in order of price
constexpr int kCheapest = 0;
constexpr int kDearest = kRosterSize - 1;
#ifdef LANEWAY_SANITIZED
// The sanitizers look for memory and undefined-behaviour faults, which a minute of driving shows as
// well as ten; the optimised build drives the full ten minutes.
constexpr float kRandomDriveSeconds = 60;
#else
constexpr float kRandomDriveSeconds = 600;
#endif

// Every car's trial set at upgrade level 0 runs once; the checks share it.
const HandlingFigures& figures(int car) {
    static std::map<int, HandlingFigures> measured;
    auto found = measured.find(car);
    if (found == measured.end()) found = measured.emplace(car, measureHandling(car, {})).first;
    return found->second;
}

using Figure = float (*)(const HandlingFigures&);
float zeroTo100(const HandlingFigures& f) { return f.zeroTo100; }
float topSpeed(const HandlingFigures& f) { return f.topSpeed; }
float braking(const HandlingFigures& f) { return f.brakingFrom100; }
float grip(const HandlingFigures& f) { return f.corneringGrip; }
float uprightness(const HandlingFigures& f) { return f.lowestUprightness; }

constexpr int kEveryCar = -1;

// A case's description as a test name: letters and digits, the rest as underscores.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_" + std::to_string(info.index);
}

// A figure of one car (or of every car) at upgrade level 0 lies in [lowest, highest].
struct RosterBand {
    const char* what;
    Figure figure;
    int car;
    float lowest;
    float highest;
};
// So that a failing case is shown by what it checks, not as raw bytes.
void PrintTo(const RosterBand& band, std::ostream* out) { *out << band.what; }

const RosterBand kRosterBands[] = {
    {"0-100 km/h of the cheapest car, s", zeroTo100, kCheapest, 10, 12},
    {"0-100 km/h of the dearest car, s", zeroTo100, kDearest, 2, 3},
    {"0-100 km/h, s", zeroTo100, kEveryCar, 2, 12},
    {"top speed of the cheapest car, km/h", topSpeed, kCheapest, 150, 170},
    {"top speed of the dearest car, km/h", topSpeed, kDearest, 350, 400},
    {"100-0 km/h, m", braking, kEveryCar, 25, 40},
    {"100-0 km/h of the dearest car, m", braking, kDearest, 30, 34},
    // The steering assist turns the path with the body, so the path corners at about the tyres'
    // sideways grip / (1 - assist): from about 0.8 g for the cheapest car to 1.2 g for the dearest.
    {"steady cornering grip, g", grip, kEveryCar, 0.8f, 1.25f},
    // Leaning less than about 25 degrees at full lock at any speed: nowhere near rolling over.
    {"up direction at full lock", uprightness, kEveryCar, 0.9f, 1},
};

class RosterBands : public ::testing::TestWithParam<RosterBand> {};

TEST_P(RosterBands, HoldFromTheCheapestToTheDearestCar) {
    const RosterBand& band = GetParam();
    for (int car = 0; car < kRosterSize; ++car) {
        if (band.car != kEveryCar && band.car != car) continue;
        const HandlingFigures& f = figures(car);
        const float value = band.figure(f);
        EXPECT_GE(value, band.lowest) << band.what << ": " << f.car;
        EXPECT_LE(value, band.highest) << band.what << ": " << f.car;
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterBands, ::testing::ValuesIn(kRosterBands), caseName<RosterBand>);

// A dearer car is never slower to 100 km/h than a cheaper one, and the dearest corners hardest.
TEST(RosterOrder, AccelerationRisesWithPriceAndTheDearestCarCornersHardest) {
    for (int car = 1; car < kRosterSize; ++car)
        EXPECT_LE(figures(car).zeroTo100, figures(car - 1).zeroTo100) << figures(car).car << " after " << figures(car - 1).car;
    for (int car = 0; car < kDearest; ++car) EXPECT_LT(grip(figures(car)), grip(figures(kDearest))) << figures(car).car;
}

// The last level of one upgrade against the car without upgrades, each measured the same way on a
// fresh pad: the figure changes by at least this ratio (below 1 a cut, above 1 a rise).
using Measure = float (*)(HandlingTrial&);
float zeroTo100Run(HandlingTrial& trial) { return trial.zeroTo100(); }
float brakingRun(HandlingTrial& trial) { return trial.brakingFrom100(); }
float turnInRun(HandlingTrial& trial) { return trial.turnInDegrees(); }
float gripRun(HandlingTrial& trial) { return trial.steadyCorneringGrip(); }

struct UpgradeEffect {
    const char* what;
    UpgradeLevels levels;
    Measure measure;
    float ratio;
};
void PrintTo(const UpgradeEffect& effect, std::ostream* out) { *out << effect.what; }

const UpgradeEffect kUpgradeEffects[] = {
    {"acceleration cuts the 0-100 km/h time by 15%", {.acceleration = 9}, zeroTo100Run, 0.85f},
    {"brakes shorten the 100-0 km/h distance by 10%", {.brakePower = 9}, brakingRun, 0.9f},
    {"steering sharpens the turn-in", {.steerSensitivity = 9}, turnInRun, 1.02f},
    {"tyres raise the steady cornering grip by 10%", {.tireTraction = 9}, gripRun, 1.1f},
};

class UpgradeEffects : public ::testing::TestWithParam<UpgradeEffect> {};

TEST_P(UpgradeEffects, TheLastLevelGivesAChangeThePlayerCanMeasure) {
    const UpgradeEffect& effect = GetParam();
    for (int car = 0; car < kRosterSize; ++car) {
        HandlingTrial stockTrial(car);
        HandlingTrial upgradedTrial(car, effect.levels);
        const float stock = effect.measure(stockTrial);
        const float upgraded = effect.measure(upgradedTrial);
        if (effect.ratio < 1) EXPECT_LE(upgraded, stock * effect.ratio) << effect.what << ": " << stockTrial.carName();
        else EXPECT_GE(upgraded, stock * effect.ratio) << effect.what << ": " << stockTrial.carName();
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, UpgradeEffects, ::testing::ValuesIn(kUpgradeEffects), caseName<UpgradeEffect>);

// A top-speed upgrade gives on the road what the garage shows, at level 0 and at the last level;
// with every upgrade at the last level the car still runs straight up to it.
struct TopSpeedCase {
    int car;
    UpgradeLevels levels;
};

class UpgradedTopSpeed : public ::testing::TestWithParam<TopSpeedCase> {};

TEST_P(UpgradedTopSpeed, TheCarReachesTheSpeedTheGarageShows) {
    HandlingTrial trial(GetParam().car, GetParam().levels);
    const float shown = trial.shownTopSpeed();
    EXPECT_NEAR(trial.topSpeed(), shown, 0.05f * shown) << trial.carName() << " at top-speed level " << GetParam().levels.topSpeed;
}

std::vector<TopSpeedCase> everyCarAtLevels0And9() {
    std::vector<TopSpeedCase> cases;
    for (int car = 0; car < kRosterSize; ++car)
        for (UpgradeLevels levels : {UpgradeLevels{}, UpgradeLevels{.topSpeed = 9}, UpgradeLevels::all(9)})
            cases.push_back({car, levels});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Roster, UpgradedTopSpeed, ::testing::ValuesIn(everyCarAtLevels0And9()));

class Handling : public ::testing::TestWithParam<int> {};

TEST_P(Handling, TurnsTightlyAtWalkingPace) {
    EXPECT_LT(figures(GetParam()).turningCircle, 30) << figures(GetParam()).car;
}

TEST_P(Handling, AHandbrakeTurnSmokesWithOneTrailPerSlippingWheel) {
    HandlingTrial trial(GetParam());
    EXPECT_GE(trial.wheelsSkiddingWithOneTrail(), 2) << trial.carName();
}

TEST_P(Handling, LongRandomDrivesStayFinite) {
    HandlingTrial trial(GetParam());
    EXPECT_TRUE(trial.randomDriveStaysFinite(kRandomDriveSeconds, 17u + static_cast<unsigned>(GetParam()))) << trial.carName();
}

INSTANTIATE_TEST_SUITE_P(Roster, Handling, ::testing::Range(0, kRosterSize));

}  // namespace
}  // namespace vehicletest
