// What the player feels, for every car of the roster at upgrade level 0, measured headless on the
// shipped templates.
#include <gtest/gtest.h>

#include "HandlingTrial.h"
#include "game/vehicle/Vel_CarController.h"

namespace vehicletest {
namespace {

constexpr int kRosterSize = 10;
#ifdef LANEWAY_SANITIZED
// The sanitizers look for memory and undefined-behaviour faults, which a minute of driving shows as
// well as ten; the optimised build drives the full ten minutes.
constexpr float kRandomDriveSeconds = 60;
#else
constexpr float kRandomDriveSeconds = 600;
#endif

class Handling : public ::testing::TestWithParam<int> {};

TEST_P(Handling, AcceleratesReachesItsTopSpeedAndBrakes) {
    HandlingTrial trial(GetParam());
    const float zeroTo100 = trial.zeroTo100();
    EXPECT_GE(zeroTo100, 3) << trial.carName();
    EXPECT_LE(zeroTo100, 12) << trial.carName();
    const float top = trial.topSpeed();
    EXPECT_NEAR(top, trial.promisedTopSpeed(), 0.1f * trial.promisedTopSpeed()) << trial.carName();
    EXPECT_LT(trial.brakingFrom100(), 45) << trial.carName();
}

// A top-speed upgrade gives on the road what the garage shows, at level 0 and at the last level.
struct TopSpeedCase {
    int car;
    int level;
};

class UpgradedTopSpeed : public ::testing::TestWithParam<TopSpeedCase> {};

TEST_P(UpgradedTopSpeed, TheCarReachesTheSpeedTheGarageShows) {
    HandlingTrial trial(GetParam().car, GetParam().level);
    const float shown = trial.shownTopSpeed();
    EXPECT_NEAR(trial.topSpeed(), shown, 0.05f * shown) << trial.carName() << " at level " << GetParam().level;
}

std::vector<TopSpeedCase> everyCarAtLevels0And9() {
    std::vector<TopSpeedCase> cases;
    for (int car = 0; car < kRosterSize; ++car)
        for (int level : {0, 9}) cases.push_back({car, level});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Roster, UpgradedTopSpeed, ::testing::ValuesIn(everyCarAtLevels0And9()));

TEST_P(Handling, TurnsTightlyAtWalkingPace) {
    HandlingTrial trial(GetParam());
    EXPECT_LT(trial.uTurnRadius(), 15) << trial.carName();
}

// Leaning less than about 25 degrees: nowhere near rolling over.
TEST_P(Handling, FullSteeringAtTopSpeedNeverRollsIt) {
    HandlingTrial trial(GetParam());
    EXPECT_GT(trial.lowestUprightnessInAFullTurnAtTopSpeed(), 0.9f) << trial.carName();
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
