// The rules of one Move step, on a car floating without gravity so that its speed is what the test
// sets: steering narrowing, overrides, gears, revs, gear text and traction control.
#include <cmath>

#include "VehicleFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/persistence/Pax_Preferences.h"

namespace vehicletest {
namespace {

// Miles per hour in one metre per second; dividing a speed in mph by it gives the m/s that the
// body's velocity takes.
constexpr float kMph = 2.2369363f;

class CarMove : public VehicleFixture {
protected:
    // The first step runs before a test changes anything, because the car's start-up scales or
    // upgrades fields such as topSpeed. Values a test assigns afterwards stay as written.
    Vel_CarController& floatingCar(bool player, bool manual = false) {
        Vel_CarController& c = car(player, {0, 5, 0}, false);
        steps(1);
        c.manual = manual;
        return c;
    }
    // Sets the velocity along +Z, the car's forward axis, and calls Move directly, so no physics
    // step alters the speed in between. The same vertical value goes in as throttle and as brake:
    // Move takes the positive part for one and the negative part for the other.
    void moveAt(Vel_CarController& c, float mph, float steering = 0, float vertical = 0) {
        body->setVelocity({0, 0, mph / kMph});
        c.Move(steering, vertical, vertical, 0);
    }
    // The fixture's cars show km/h, the unit of their top speed.
    void moveAtKmh(Vel_CarController& c, float kmh, float steering = 0, float vertical = 0) {
        moveAt(c, kmh / 1.609344f, steering, vertical);
    }
};

struct SteerCase {
    float kmh;
    float expectedShare;  // of the way from maximumSteerAngle to steerAngleAtMaxSpeed
};

class SteeringNarrowing : public CarMove, public ::testing::WithParamInterface<SteerCase> {};

// With topSpeed 125 and sensitivity 0.5 the narrowing completes at 250 km/h.
TEST_P(SteeringNarrowing, NarrowsWithSpeedInKilometresPerHour) {
    Vel_CarController& c = floatingCar(false);
    c.topSpeed = 125;
    c.steerSensitivity = 0.5f;
    c.maximumSteerAngle = 30;
    c.steerAngleAtMaxSpeed = 10;
    moveAt(c, GetParam().kmh / 1.609344f, -0.5f);
    // At 125 km/h the share is 0.5, so the limit is 30 - 20 * 0.5 = 20 degrees and half left lock
    // gives -10.
    const float expected = (30 + (10 - 30) * GetParam().expectedShare) * -0.5f;
    EXPECT_NEAR(c.steerAngle, expected, 1e-3f);
    EXPECT_NEAR(wheels[0]->steerAngle, expected, 1e-3f);
    EXPECT_NEAR(wheels[1]->steerAngle, expected, 1e-3f);
    // The rear wheels, from index 2 on, do not steer.
    EXPECT_FLOAT_EQ(wheels[2]->steerAngle, 0);
}

// The 400 km/h case checks that the share stops at 1. Unclamped it would be 1.6, the limit would
// become -2 degrees and the wheels would turn the wrong way.
INSTANTIATE_TEST_SUITE_P(Speeds, SteeringNarrowing,
                         ::testing::Values(SteerCase{0, 0}, SteerCase{125, 0.5f}, SteerCase{250, 1}, SteerCase{400, 1}));

TEST_F(CarMove, InputsAreClampedAndTheVerticalAxisSplitsIntoThrottleAndBrake) {
    Vel_CarController& c = floatingCar(false);
    // Steering 3 is cut to 1, which at standstill means the full 35 degrees; -0.5 becomes half
    // brake and no throttle.
    moveAt(c, 0, 3, -0.5f);
    EXPECT_FLOAT_EQ(c.AccelInput, 0);
    EXPECT_FLOAT_EQ(c.BrakeInput, 0.5f);
    EXPECT_FLOAT_EQ(c.steerAngle, 35);
    moveAt(c, 0, 0, 1.5f);
    EXPECT_FLOAT_EQ(c.AccelInput, 1);
    EXPECT_FLOAT_EQ(c.BrakeInput, 0);
}

TEST_F(CarMove, OverrideAccelerationFreezesGearsRevsAndWidgets) {
    Vel_CarController& c = floatingCar(false);
    moveAt(c, 40, 0, 1);
    const int gear = c.currentGear;
    const float speed = c.speed;
    const float revs = c.Revs;
    c.overrideAcceleration = true;
    c.overrideAccelerationPower = 0.5f;
    // At 120 mph, about 193 km/h against a top speed of 125, the box would change up on each step
    // until top gear. The override keeps even the speed reading at its old value.
    for (int i = 0; i < 20; ++i) moveAt(c, 120, 0, 1);
    EXPECT_EQ(c.currentGear, gear);
    EXPECT_FLOAT_EQ(c.speed, speed);
    EXPECT_FLOAT_EQ(c.Revs, revs);
    // Each of the four wheels gets a quarter of the current torque, scaled by the override's power
    // of 0.5.
    EXPECT_FLOAT_EQ(wheels[0]->motorTorque, c.currentTorque * 0.25f * 0.5f);
}

TEST_F(CarMove, OverridesReplaceSteeringAndBrake) {
    Vel_CarController& c = floatingCar(false);
    c.overrideSteering = true;
    c.overrideSteeringPower = 1;
    c.overrideBrake = true;
    c.overrideBrakePower = 0.25f;
    // The steering passed in is full left and the override full right, so the sign of the angle
    // tells which one won. BrakeInput still reports the driver's 0 while the wheels receive 0.25 *
    // 3000 = 750.
    moveAt(c, 30, -1, 0);
    EXPECT_FLOAT_EQ(c.steerAngle, 35);
    EXPECT_FLOAT_EQ(c.BrakeInput, 0);
    for (engine::Wheel* w : wheels) EXPECT_FLOAT_EQ(w->brakeTorque, 0.25f * 3000);
}

TEST_F(CarMove, BrakeAtStandstillReversesAnAutomaticCar) {
    Vel_CarController& c = floatingCar(false);
    moveAt(c, 0, 0, -1);
    EXPECT_TRUE(c.reversing);
    for (engine::Wheel* w : wheels) {
        EXPECT_FLOAT_EQ(w->brakeTorque, 0);
        // Full brake at standstill turns into reverse torque, with the brakes released so that
        // they do not hold the car.
        EXPECT_FLOAT_EQ(w->motorTorque, -1200);
    }
    moveAt(c, 10, 0, -1);
    EXPECT_FALSE(c.reversing) << "moving forward again";
    for (engine::Wheel* w : wheels) EXPECT_FLOAT_EQ(w->brakeTorque, 3000);
}

TEST_F(CarMove, ManualReverseAtTheLimitGetsNoTorqueFromTheBrake) {
    Vel_CarController& c = floatingCar(true, true);
    c.currentGear = -1;
    c.reversing = true;
    c.currentGearSpeedLimit = 45;
    // Both the stored speed of 50 and the real one, 20 m/s or 72 km/h backwards, exceed the limit
    // of 45. Below the limit the brake input would drive the car in reverse.
    c.speed = 50;
    body->setVelocity({0, 0, -20});
    c.Move(0, 0, -1, 0);
    for (engine::Wheel* w : wheels) EXPECT_FLOAT_EQ(w->motorTorque, 0);
}

TEST_F(CarMove, AutomaticBoxChangesOneGearPerStepByTheSpeedRatio) {
    Vel_CarController& c = floatingCar(false);
    c.topSpeed = 100;
    // The five gears split the ratio into fifths, so gear 2 covers 0.4 to 0.6. Starting from gear
    // 0, the car needs two steps to get there, and a third changes nothing.
    moveAtKmh(c, 45, 0, 1);  // ratio 0.45: gear 2's band
    EXPECT_EQ(c.currentGear, 1);
    moveAtKmh(c, 45, 0, 1);
    EXPECT_EQ(c.currentGear, 2);
    moveAtKmh(c, 45, 0, 1);
    EXPECT_EQ(c.currentGear, 2);
    // Ratio 0.1 belongs to gear 0, yet the box still passes through gear 1 on the way down.
    moveAtKmh(c, 10, 0, 0);
    EXPECT_EQ(c.currentGear, 1);
    moveAtKmh(c, 10, 0, 0);
    EXPECT_EQ(c.currentGear, 0);
}

// The speed ratio compares the speed with the top speed in one unit, whichever the car shows: near
// its top speed an automatic car is in its top gear (once compared mph with km/h and stopped in 4).
struct TopGearCase {
    SpeedType unit;
    float topSpeed;              // in the unit
    float metresPerSecondAtTop;  // the same speed
};

class TopGear : public CarMove, public ::testing::WithParamInterface<TopGearCase> {
protected:
    // The vehicle table is shared by the whole process, so TearDown puts entry 0 back to km/h for
    // the tests that follow.
    void SetUp() override { Pax_Preferences::playableVehicles()->speedometerType[0] = GetParam().unit; }
    void TearDown() override { Pax_Preferences::playableVehicles()->speedometerType[0] = SpeedType::KilometerPerHour; }
};

TEST_P(TopGear, NearTopSpeedTheAutomaticBoxIsInItsTopGear) {
    Vel_CarController& c = floatingCar(false);
    c.topSpeed = GetParam().topSpeed;
    // Going from gear 0 to gear 4 takes four changes, so eight steps are enough. moveAt wants mph,
    // hence the conversion from m/s.
    for (int i = 0; i < 8; ++i) moveAt(c, 0.95f * GetParam().metresPerSecondAtTop * kMph, 0, 1);
    EXPECT_EQ(c.currentGear, c.NoOfGears - 1);
    // Ratio 0.5 belongs to gear 2, but a single step drops only from gear 4 to gear 3.
    moveAt(c, 0.5f * GetParam().metresPerSecondAtTop * kMph, 0, 1);
    EXPECT_EQ(c.currentGear, c.NoOfGears - 2) << "one gear down per step";
}

INSTANTIATE_TEST_SUITE_P(Units, TopGear,
                         ::testing::Values(TopGearCase{SpeedType::KilometerPerHour, 180, 50},
                                           TopGearCase{SpeedType::MilesPerHour, 111.847f, 50}));

struct ShiftCase {
    int gear;
    float speedRatio;  // |CurrentSpeed / topSpeed| of the last gear check
    bool up;
    int expected;
};

class ManualShift : public CarMove, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ManualShift, FollowsTheShiftRules) {
    Vel_CarController& c = floatingCar(true, true);
    c.currentGear = GetParam().gear;
    c.gearSpeedRange = GetParam().speedRatio;
    // The lower edge of the gear's fifth: 0.2 for gear 1, 0.4 for gear 2.
    c.downGearLimit = 0.2f * static_cast<float>(GetParam().gear);
    // Differs from the minRPM that a successful shift writes, so the check below can see the
    // reset.
    c.gearFactor = 0.7f;
    GetParam().up ? c.ShiftUp() : c.ShiftDown();
    EXPECT_EQ(c.currentGear, GetParam().expected);
    if (GetParam().expected != GetParam().gear) {
        EXPECT_FLOAT_EQ(c.gearFactor, c.minRPM);
    }
}

// A downshift needs a ratio strictly below the limit: 0.19 passes and 0.2 does not. From neutral,
// gear 0, reverse engages even at 0.9. Upshifts have no speed condition: gear 2 goes to 3 at 0.3,
// under its own lower edge. The ends, -1 and 4, hold.
INSTANTIATE_TEST_SUITE_P(FiveGears, ManualShift,
                         ::testing::Values(ShiftCase{1, 0.19f, false, 0}, ShiftCase{1, 0.2f, false, 1},
                                           ShiftCase{0, 0.9f, false, -1}, ShiftCase{-1, 0, false, -1},
                                           ShiftCase{4, 0.5f, true, 4}, ShiftCase{-1, 0, true, 0},
                                           ShiftCase{2, 0.3f, true, 3}));

TEST_F(CarMove, AnAutomaticCarIgnoresShiftRequests) {
    Vel_CarController& c = floatingCar(true, false);
    c.currentGear = 2;
    c.ShiftUp();
    // Ratio 0 under a limit of 0.4 would let a manual car shift down, so here it is the automatic
    // mode that refuses.
    c.gearSpeedRange = 0;
    c.downGearLimit = 0.4f;
    c.ShiftDown();
    EXPECT_EQ(c.currentGear, 2);
}

struct RevCase {
    int gear;
    float gearFactorBefore;
    float revs;
};

class RevModel : public CarMove, public ::testing::WithParamInterface<RevCase> {};

// At standstill the target is 0, so one step moves the gear factor a tenth of the way down
// (Δt × 5); the revs then mix the gear's band by it.
TEST_P(RevModel, MixesTheGearsBandByTheGearFactor) {
    Vel_CarController& c = floatingCar(false);
    c.currentGear = GetParam().gear;
    c.gearFactor = GetParam().gearFactorBefore;
    moveAt(c, 0);
    EXPECT_NEAR(c.gearFactor, GetParam().gearFactorBefore * 0.9f, 1e-5f);
    EXPECT_NEAR(c.Revs, GetParam().revs, 1e-4f);
}

// Gear 0: band 0..1; gear 2 of 5: band 0.64..1.
INSTANTIATE_TEST_SUITE_P(Bands, RevModel,
                         ::testing::Values(RevCase{0, 0.5f, 0.45f}, RevCase{2, 0.5f, 0.64f * 0.55f + 0.45f},
                                           RevCase{2, 0, 0.64f}));

TEST_F(CarMove, ManualRevsInNeutralSettleOnTheFloor) {
    Vel_CarController& c = floatingCar(true, true);
    c.gearFactor = 0.9f;
    // If each step closes a tenth of the gap, about 65 steps bring 0.9 within the tolerance; 500
    // leave plenty of margin.
    for (int i = 0; i < 500; ++i) moveAt(c, 0);
    EXPECT_NEAR(c.gearFactor, c.minRPM, 1e-3f);
}

struct GearTextCase {
    bool manual;
    int gear;
    float vertical;
    float kmh;  // negative: rolling backwards
    const char* text;
};

class GearText : public CarMove, public ::testing::WithParamInterface<GearTextCase> {};

TEST_P(GearText, ShowsTheGear) {
    // The label exists before the car does, and only its name links the two. The "?" shows whether
    // the car wrote to it.
    engine::SceneObject& label = scene.createObject("Gear Text");
    label.addComponent<engine::Text>().text = "?";
    Vel_CarController& c = floatingCar(true, GetParam().manual);
    c.currentGear = GetParam().gear;
    c.topSpeed = 100;
    moveAtKmh(c, GetParam().kmh, 0, GetParam().vertical);
    EXPECT_EQ(label.getComponent<engine::Text>()->text, GetParam().text);
}

// An automatic car shows its gear index plus one, so index 2 reads "3", and shows "N" when it
// stands in gear 0 without throttle. A manual car shows the index itself, with 0 as "N". At 50
// km/h of 100 the ratio stays inside gear 2's band, so no shift disturbs that case.
INSTANTIATE_TEST_SUITE_P(Boxes, GearText,
                         ::testing::Values(GearTextCase{false, 0, 0, 0, "N"}, GearTextCase{false, 0, 0.5f, 0, "1"},
                                           GearTextCase{false, 2, 1, 50, "3"}, GearTextCase{false, 0, -1, -2, "R"},
                                           GearTextCase{true, 0, 0, 0, "N"}, GearTextCase{true, 3, 0.5f, 0, "3"},
                                           GearTextCase{true, -1, 0, 0, "R"}));

TEST_F(CarMove, ComputerCarsWinBackTorqueWhileGripping) {
    Vel_CarController& c = floatingCar(false);
    const float start = c.currentTorque;
    moveAt(c, 0);
    // Each of the four wheels that does not slip gives back 10 * tractionControl, so one step adds
    // 40 times that value.
    EXPECT_NEAR(c.currentTorque, start + 4 * 10 * c.tractionControl, 1e-2f);
    // One unit short of full torque, the next gain would overshoot, so this checks the cap.
    c.currentTorque = c.fullTorqueOverAllWheels - 1;
    moveAt(c, 0);
    EXPECT_FLOAT_EQ(c.currentTorque, c.fullTorqueOverAllWheels);
}

TEST_F(CarMove, ThePlayersTorqueAndGearLimitFollowTheCurvesByGear) {
    Vel_CarController& c = floatingCar(true, true);
    c.currentGear = 2;
    moveAt(c, 0);
    // Gear 2 of 5 reads the torque curve at 2 / 5 = 0.4, and the same share of the top speed, 50,
    // is the gear's limit.
    EXPECT_NEAR(c.currentTorque, 5000 * c.torqueCurve.evaluate(0.4f), 1e-2f);
    EXPECT_NEAR(c.currentGearSpeedLimit, 125 * 0.4f, 1e-3f);
    // Three shifts go from 2 through 1 and 0 to -1; the car stands still, so no speed limit
    // refuses them. Reverse takes its limit from topSpeedReverse, not from the gear's share.
    c.ShiftDown();
    c.ShiftDown();
    c.ShiftDown();
    moveAt(c, 0);
    EXPECT_EQ(c.currentGear, -1);
    EXPECT_FLOAT_EQ(c.currentGearSpeedLimit, c.topSpeedReverse);
}

}  // namespace
}  // namespace vehicletest
