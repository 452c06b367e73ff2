// What a car controller fixes at start: difficulty scaling of computer cars, the player's upgrades,
// the widgets and the contacts with the free-drive manager.
#include "VehicleFixture.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Text.h"
#include "game/common/FreeDriveScoring.h"
#include "game/persistence/Pax_Preferences.h"

namespace vehicletest {
namespace {

struct DifficultyCase {
    int sateGame;
    float factor;
};

class Difficulty : public VehicleFixture, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(Difficulty, ScalesComputerCarsOnly) {
    // The difficulty is stored before the first step, because the cars read it when they start.
    engine::preferences().setInt("SateGame", GetParam().sateGame);
    Vel_CarController& computer = car(false);
    Vel_CarController& player = car(true, {10, 0.6f, 0});
    steps(1);
    const float f = GetParam().factor;
    EXPECT_FLOAT_EQ(computer.topSpeed, 125 * f);
    EXPECT_FLOAT_EQ(computer.topSpeedReverse, 45 * f);
    EXPECT_FLOAT_EQ(computer.fullTorqueOverAllWheels, 5000 * f);
    EXPECT_FLOAT_EQ(computer.reverseTorque, 1200 * f);
    EXPECT_FLOAT_EQ(computer.brakeTorque, 3000 * f);
    EXPECT_FLOAT_EQ(player.topSpeed, 125);
    EXPECT_FLOAT_EQ(player.fullTorqueOverAllWheels, 5000);
}

// The factor is looked up, not computed from the level: 0 to 3 give 1, 2, 4 and 6. An unknown
// level such as 7 leaves the car unscaled.
INSTANTIATE_TEST_SUITE_P(Levels, Difficulty,
                         ::testing::Values(DifficultyCase{0, 1}, DifficultyCase{1, 2}, DifficultyCase{2, 4},
                                           DifficultyCase{3, 6}, DifficultyCase{7, 1}));

using CarStart = VehicleFixture;

TEST_F(CarStart, AppliesTheStoredUpgradesOfTheSelectedVehicle) {
    Pax_Preferences::SetVehicleNumber(3);
    // Each upgrade has a different level, so one that read another's level would show up in the
    // sums below.
    Pax_Preferences::SetVehicleTopSpeedLevel(3, 2);
    Pax_Preferences::SetVehicleAccelerationLevel(3, 4);
    Pax_Preferences::SetVehicleBrakePowerLevel(3, 1);
    Pax_Preferences::SetVehicleTireTractionLevel(3, 3);
    Pax_Preferences::SetVehicleSteerSensitivityLevel(3, 5);
    Vel_CarController& c = car(true);
    steps(1);
    EXPECT_EQ(c.vehicleNumber, 3);
    // Top speed level 2 adds 12 to the forward and the reverse limit alike. Acceleration level 4
    // likewise raises both torques, but by different amounts: 400 forward and 92 in reverse.
    EXPECT_FLOAT_EQ(c.topSpeed, 125 + 12);
    EXPECT_FLOAT_EQ(c.topSpeedReverse, 45 + 12);
    EXPECT_FLOAT_EQ(c.fullTorqueOverAllWheels, 5000 + 400);
    EXPECT_FLOAT_EQ(c.reverseTorque, 1200 + 92);
    EXPECT_FLOAT_EQ(c.brakeTorque, 3000 + 33);
    EXPECT_FLOAT_EQ(c.tractionControl, 0.77f + 3.0f / 37.0f);
    EXPECT_FLOAT_EQ(c.steerSensitivity, 0.15f + 0.5f);
}

TEST_F(CarStart, FillsTheTankAndSetsTheStartingTorque) {
    Vel_CarController& c = car(true);
    c.nitroDuration = 6;
    // Start-up replaces this value with 1.5 whatever was authored.
    c.nitroSpendRate = 9;
    steps(1);
    EXPECT_FLOAT_EQ(c.nitroSpendRate, 1.5f);
    EXPECT_FLOAT_EQ(c.maxHandbrakeTorque, FLT_MAX);
    EXPECT_EQ(c.rbody.get(), body);
}

// A car whose input stays off until the start signal makes no step before it: it starts with the
// torque its first step would give it (the player's torque curve in first gear; a computer car's
// torque held back by its traction control).
TEST_F(CarStart, TheStartingTorqueIsWhatTheFirstStepGives) {
    for (bool player : {true, false}) {
        Vel_CarController& c = car(player);
        steps(1);
        // The player gets 5000 * 0.85 = 4250. A computer car gets the share its traction control
        // of 0.77 leaves over, 5000 * 0.23 = 1150.
        EXPECT_NEAR(c.currentTorque, player ? 5000 * 0.85f : 5000 * (1 - 0.77f), 1e-2f) << player;
    }
}

struct UnitCase {
    SpeedType unit;  // of the selected vehicle, whose speedometer type every car uses
    const char* label;
};

class UnitLabel : public VehicleFixture, public ::testing::WithParamInterface<UnitCase> {
protected:
    // Selects vehicle 1 and changes only its entry, so a car that read entry 0 would show the
    // wrong unit in the mph case. Both settings are shared data, so TearDown restores them.
    void SetUp() override {
        Pax_Preferences::raceData()->vehicleNumber = 1;
        Pax_Preferences::playableVehicles()->speedometerType[1] = GetParam().unit;
    }
    void TearDown() override {
        Pax_Preferences::playableVehicles()->speedometerType[1] = SpeedType::KilometerPerHour;
        Pax_Preferences::raceData()->vehicleNumber = 0;
    }
};

TEST_P(UnitLabel, NamesTheSelectedVehiclesUnit) {
    engine::SceneObject& label = scene.createObject("MPH Text");
    label.addComponent<engine::Text>().text = "authored";
    // A computer car writes the label too, and with the selected vehicle's unit rather than one of
    // its own.
    car(false);
    steps(1);
    EXPECT_EQ(label.getComponent<engine::Text>()->text, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Roster, UnitLabel,
                         ::testing::Values(UnitCase{SpeedType::KilometerPerHour, "KPH"}, UnitCase{SpeedType::MilesPerHour, "MPH"}));

TEST_F(CarStart, FreeDriveScenesSilenceTheCarUntilThePlayerDrivesIt) {
    engine::Scene& freeDrive = engine.createEmptyScene("FreeDrive2");
    engine::SceneObject& arrow = freeDrive.createObject("Mini Map Arrow");
    engine::SceneObject& root = freeDrive.createObject("Car");
    // The object stays inactive while its components are added, so the controller wakes with the
    // audio source already in place and can collect it. No frame runs afterwards: all the checks
    // below see the effect of the activation alone.
    root.setActive(false);
    auto& source = root.addComponent<engine::AudioSource>();
    root.addComponent<Vel_CarController>();
    root.setActive(true);
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_FALSE(source.enabled());
    EXPECT_FLOAT_EQ(root.transform().localScale().x, 1.03f);
    EXPECT_EQ(root.getComponent<Vel_CarController>()->AudioSourcesCar.size(), 1u);
}

// Stands in for the free-drive manager's scoring.
class FreeDriveScoringDouble : public engine::Component, public FreeDriveScoring {
public:
    // The car reads this through jumpInProgress() to decide whether a ramp starts a jump and
    // whether a landing ends one.
    bool jumping = false;
    engine::Vector3 takeOff;
    engine::Vector3 landing;
    int coinsPaid = 0;
    int jumpsPaid = 0;
    bool jumpInProgress() const override { return jumping; }
    // Overwrites the take-off point on every call, so the point survives a second ramp only if the
    // car asks jumpInProgress() first.
    void startJump(const engine::Vector3& from) override {
        jumping = true;
        takeOff = from;
    }
    void endJump(const engine::Vector3& at) override {
        jumping = false;
        landing = at;
        // Counts landings, so a jump paid twice would show.
        ++jumpsPaid;
    }
    void addCoin() override { ++coinsPaid; }
};

class CarContacts : public VehicleFixture {
protected:
    // Makes a trigger box whose tag tells the car what it touched. The tests pass it to
    // onTriggerEnter by hand and need no real overlap.
    engine::Collider& volume(const char* tag, engine::Vector3 at) {
        engine::SceneObject& o = scene.createObject(tag);
        o.setTag(tag);
        o.transform().setPosition(at);
        auto& box = o.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        return box;
    }
};

TEST_F(CarContacts, WithoutAFreeDriveManagerCoinsAndJumpsChangeNothing) {
    Vel_CarController& c = car(true);
    steps(1);
    engine::Collider& coin = volume("Coin", {0, 0, 0});
    c.onTriggerEnter(coin);
    steps(1);
    // With nobody to pay, the coin is not used up either.
    EXPECT_TRUE(coin.isAlive());
}

TEST_F(CarContacts, PaysCoinsAndJumpsThroughTheManager) {
    auto& manager = scene.createObject("Manager").addComponent<FreeDriveScoringDouble>();
    Vel_CarController& c = car(true, {0, 0.6f, 0}, false);
    steps(1);
    // The coin and the ramp lie 50 and 60 units from the car, so physics adds no contacts to the
    // ones made by hand.
    engine::Collider& coin = volume("Coin", {50, 0, 0});
    // The handle turns false once the collider is destroyed, which the step below gives time to
    // happen. The plain reference must not be used after that.
    engine::Ref<engine::Collider> coinHandle = &coin;
    c.onTriggerEnter(coin);
    steps(1);
    EXPECT_EQ(manager.coinsPaid, 1);
    EXPECT_FALSE(coinHandle);

    engine::Collider& ramp = volume("ScoreJump", {60, 0, 0});
    c.onTriggerEnter(ramp);
    EXPECT_TRUE(manager.jumping);
    const engine::Vector3 takeOff = manager.takeOff;
    // Moves the car 30 units on during the jump, so the kept take-off point and the landing point
    // cannot be confused.
    c.transform().setPosition({0, 0.6f, 30});
    c.onTriggerEnter(ramp);
    EXPECT_EQ(manager.takeOff, takeOff) << "a second ramp trigger keeps the take-off point";

    engine::Collision landing;
    // A collision with the ground ends the jump, and the landing point reported is the car's own
    // position. The struct carries only the collider, with no contact point set.
    landing.collider = ground().getComponent<engine::GroundPlaneCollider>();
    c.onCollisionEnter(landing);
    EXPECT_FALSE(manager.jumping);
    EXPECT_EQ(manager.landing, (engine::Vector3{0, 0.6f, 30}));
    EXPECT_EQ(manager.jumpsPaid, 1);
    c.onCollisionEnter(landing);
    EXPECT_EQ(manager.jumpsPaid, 1) << "landing with no jump in progress pays nothing";
}

}  // namespace
}  // namespace vehicletest
