// The shared drive model's parameters that tell the drive components apart: the hard speed cap, the
// speed below which the brake already reverses, and the automatic gearbox.
#include "VehicleFixture.h"
#include "game/vehicle/DriveModel.h"

namespace vehicletest {
namespace {

class DriveModel : public VehicleFixture {
protected:
    // A body without gravity rolling forward (+Z) at `mph`.
    drive::Car rolling(float mph) {
        Vel_CarController& c = car(false, {0, 5, 0}, false);
        steps(1);
        body->setVelocity({0, 0, mph / kMilesPerHourPerMeterPerSecond});
        drive::Car result{body, &c.transform(), {}, CarDriveType::FourWheelDrive};
        for (int i = 0; i < drive::kWheels; ++i) result.wheels[i] = wheels[i];
        return result;
    }
};

struct CapCase {
    float mph;
    float cap;
    float unitsPerMeterPerSecond;
    float expectedMph;
};

class SpeedCap : public DriveModel, public ::testing::WithParamInterface<CapCase> {};

TEST_P(SpeedCap, ScalesTheVelocityBackToTheCapInItsDirection) {
    const CapCase& k = GetParam();
    drive::Car c = rolling(k.mph);
    drive::capSpeed(*c.body, k.cap, k.unitsPerMeterPerSecond);
    EXPECT_NEAR(c.speedMph(), k.expectedMph, 1e-3f);
    EXPECT_NEAR(c.body->velocity().x, 0, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Units, SpeedCap,
                         ::testing::Values(CapCase{201, 200, kMilesPerHourPerMeterPerSecond, 200},
                                           CapCase{199, 200, kMilesPerHourPerMeterPerSecond, 199},
                                           CapCase{100, 100, kKilometersPerHourPerMeterPerSecond, 100 / kKilometersPerMile},
                                           CapCase{300, 10, 0, 300}));  // no unit: not capped

struct BrakeCase {
    float mph;
    float aboveMph;
    bool forward;
};

class BrakeOrReverse : public DriveModel, public ::testing::WithParamInterface<BrakeCase> {};

TEST_P(BrakeOrReverse, BrakesOnlyWhenMovingForwardFasterThanTheThreshold) {
    const BrakeCase& k = GetParam();
    drive::Car c = rolling(k.mph);
    const bool forward = drive::movingForward(c, k.aboveMph);
    EXPECT_EQ(forward, k.forward);
    engine::Wheel& wheel = *c.wheels[0];
    const bool reversed = drive::brakeOrReverse(wheel, forward, 0.5f, 3000, 1200);
    EXPECT_EQ(reversed, !k.forward);
    EXPECT_FLOAT_EQ(wheel.brakeTorque, k.forward ? 1500 : 0);
    if (reversed) EXPECT_FLOAT_EQ(wheel.motorTorque, -600);
}

// City cars reverse below 5 mph; the player's and racers' cars whenever they are not rolling forward.
INSTANTIATE_TEST_SUITE_P(Thresholds, BrakeOrReverse,
                         ::testing::Values(BrakeCase{4, 5, false}, BrakeCase{6, 5, true}, BrakeCase{4, 0, true},
                                           BrakeCase{0, 0, false}, BrakeCase{-6, 5, false}));

TEST_F(DriveModel, WithoutBrakeAWheelThatIsNotMovingForwardIsLeftAlone) {
    drive::Car c = rolling(0);
    c.wheels[0]->motorTorque = 42;
    EXPECT_FALSE(drive::brakeOrReverse(*c.wheels[0], false, 0, 3000, 1200));
    EXPECT_FLOAT_EQ(c.wheels[0]->motorTorque, 42);
}

// A reverse gives every wheel reverse torque; driving on again, the wheels that do not drive must
// lose it, or they pull the car back for good (a rear-drive car crawled round a track so).
class DriveAfterReverse : public DriveModel, public ::testing::WithParamInterface<CarDriveType> {};

TEST_P(DriveAfterReverse, OnlyTheDrivenWheelsKeepATorque) {
    drive::Car c = rolling(0);
    c.driveType = GetParam();
    for (engine::Wheel* wheel : c.wheels) drive::brakeOrReverse(*wheel, false, 1, 3000, 1200);
    const float perWheel = drive::applyDriveTorque(c, 2000, 1);
    for (int i = 0; i < drive::kWheels; ++i)
        EXPECT_FLOAT_EQ(c.wheels[i]->motorTorque, c.isDriven(i) ? perWheel : 0) << "wheel " << i;
    EXPECT_GT(perWheel, 0);
}

INSTANTIATE_TEST_SUITE_P(DriveTypes, DriveAfterReverse,
                         ::testing::Values(CarDriveType::FrontWheelDrive, CarDriveType::RearWheelDrive,
                                           CarDriveType::FourWheelDrive));

struct GearCase {
    int gear;
    float speedRatio;
    int change;
};

class AutomaticGears : public ::testing::TestWithParam<GearCase> {};

TEST_P(AutomaticGears, ShiftsOneGearOutsideTheBand) {
    drive::State state;
    state.gear = GetParam().gear;
    EXPECT_EQ(drive::automaticGearChange(state, GetParam().speedRatio, 5), GetParam().change);
    EXPECT_EQ(state.gear, GetParam().gear + GetParam().change);
}

INSTANTIATE_TEST_SUITE_P(FiveGears, AutomaticGears,
                         ::testing::Values(GearCase{0, 0.1f, 0}, GearCase{0, 0.25f, 1}, GearCase{2, 0.3f, -1},
                                           GearCase{4, 1.5f, 0}, GearCase{0, -0.1f, 0}, GearCase{2, 0.5f, 0}));

}  // namespace
}  // namespace vehicletest
