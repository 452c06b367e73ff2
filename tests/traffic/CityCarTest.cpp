// A traffic car driven by the player: brakes that back up below 5 mph, the hard speed cap, the gear
// click, coins only while the player drives, and the input from buttons, keys and gamepad.
#include "TrafficFixture.h"
#include "engine/content/AssetCatalog.h"
#include "engine/input/VirtualAxes.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/FreeDriveScoring.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarUserControl.h"

namespace traffictest {
namespace {

// Multiply metres per second by this to get mph, divide mph by it to get metres per second: 40 mph
// is about 17.9 m/s.
constexpr float kMph = 2.2369363f;

// Counts what a car reports to the free-drive manager.
class CountingScorer : public engine::Component, public FreeDriveScoring {
public:
    int coins = 0;
    bool jumpInProgress() const override { return false; }
    void startJump(const engine::Vector3&) override {}
    void endJump(const engine::Vector3&) override {}
    void addCoin() override { ++coins; }
};

// Drives the player's controller on a shipped saloon without a driver: most tests set the body's
// speed and call Move themselves, then read what Move wrote before another physics step can change
// it.
class CityCar : public TrafficFixture {
protected:
    CityCar() {
        // Static, so the catalog is built once for the whole test run, while each test's fresh
        // engine still gets it installed.
        static engine::AssetCatalog catalog{LANEWAY_ASSET_DIR};
        catalog.install(engine);
        auto carTemplate = engine::resources().find<engine::ObjectTemplate>("City Saloon");
        engine::SceneObject& car = carTemplate->instantiate(scene, {0, 20, 0}, engine::Quaternion::identity());
        // The traffic driver goes off before the player's controller comes on, so that two drivers
        // do not command the same car.
        car.getComponent<AI_CarMove>()->setEnabled(false);
        controller = car.getComponent<CarController>();
        controller->setEnabled(true);
        car.findChild("Components")->setActive(true);
        body = car.getComponent<engine::Rigidbody>();
        // Without gravity the car keeps the speed a test gives it and does not fall from its start
        // height of 20.
        body->useGravity = false;
        steps(1);
    }
    // The axes are shared by the whole process, so a value left set here would reach the next
    // test's car.
    ~CityCar() override { engine::virtualAxes().clear(); }

    // The same value goes in as throttle and as foot brake, as from a single pedal axis: 1 is full
    // throttle and -1 is full brake.
    void moveAt(float mph, float vertical) {
        body->setVelocity({0, 0, mph / kMph});
        controller->Move(0, vertical, vertical, 0);
    }

    CarController* controller = nullptr;
    engine::Rigidbody* body = nullptr;
};

struct BrakeCase {
    float mph;
    bool brakes;  // else it backs up
};

class BrakeOrReverse : public CityCar, public ::testing::WithParamInterface<BrakeCase> {};

// Reversing needs the brakes fully released as well as negative motor torque, so both are checked
// on all four wheels.
TEST_P(BrakeOrReverse, TheBrakeBacksTheCarUpBelowFiveMph) {
    moveAt(GetParam().mph, -1);
    for (int i = 0; i < 4; ++i) {
        engine::Wheel& wheel = *controller->m_WheelColliders[i];
        if (GetParam().brakes) {
            EXPECT_FLOAT_EQ(wheel.brakeTorque, controller->m_BrakeTorque) << i;
        } else {
            EXPECT_FLOAT_EQ(wheel.brakeTorque, 0) << i;
            EXPECT_FLOAT_EQ(wheel.motorTorque, -controller->m_ReverseTorque) << i;
        }
    }
}

// The cases at 4 and 6 mph bracket the 5 mph limit; standing still counts as backing up.
INSTANTIATE_TEST_SUITE_P(Speeds, BrakeOrReverse,
                         ::testing::Values(BrakeCase{0, false}, BrakeCase{4, false}, BrakeCase{6, true}, BrakeCase{40, true}));

// Move itself writes the reduced velocity back to the body. 201 mph comes out as 200, while 150
// stays 150, so the cap never raises a lower speed.
TEST_F(CityCar, SpeedIsCappedExactlyAtTheTopSpeed) {
    controller->m_Topspeed = 200;
    moveAt(201, 1);
    EXPECT_NEAR(body->velocity().length() * kMph, 200, 1e-3f);
    moveAt(150, 1);
    EXPECT_NEAR(body->velocity().length() * kMph, 150, 1e-3f);
}

TEST_F(CityCar, TheSteerAngleIsTheFullRangeAtEverySpeed) {
    for (float mph : {0.f, 60.f}) {
        body->setVelocity({0, 0, mph / kMph});
        controller->Move(-0.5f, 0, 0, 0);
        EXPECT_FLOAT_EQ(controller->m_SteerAngle, -0.5f * controller->m_MaximumSteerAngle) << mph;
        EXPECT_FLOAT_EQ(controller->m_WheelColliders[1]->steerAngle, controller->m_SteerAngle);
    }
}

TEST_F(CityCar, AGearChangeClicksOnce) {
    engine::AudioSource& click = *controller->GearSound;
    moveAt(0, 0);
    EXPECT_FALSE(click.isPlaying());
    // With a top speed of 100, the speed in mph divided by 100 is the ratio that chooses the gear.
    controller->m_Topspeed = 100;
    moveAt(25, 1);  // a ratio of 0.25: second gear
    EXPECT_EQ(controller->m_GearNum, 1);
    EXPECT_TRUE(click.isPlaying());
    // Stopping the sound by hand means that a playing click further down can only come from a new
    // gear change.
    click.Stop();
    moveAt(25, 1);
    EXPECT_FALSE(click.isPlaying());
    // A ratio of 0.1 drops back to first gear, and changing down clicks as changing up does.
    moveAt(10, 1);
    EXPECT_EQ(controller->m_GearNum, 0);
    EXPECT_TRUE(click.isPlaying());
}

TEST_F(CityCar, CoinsAreCollectedOnlyWhileThePlayerDrives) {
    auto& scorer = scene.createObject("Open World Manager").addComponent<CountingScorer>();
    auto coin = [&] {
        engine::SceneObject& c = scene.createObject("Coin");
        c.setTag("Coin");
        return &c.addComponent<engine::BoxCollider>();
    };
    engine::Collider* first = coin();
    // Under its original tag the car leaves the coin alone: it is neither counted nor destroyed,
    // so the same coin can serve the second half.
    controller->onTriggerEnter(*first);
    EXPECT_EQ(scorer.coins, 0);
    EXPECT_FALSE(first->object().isPendingDestroy());
    // This tag is what tells the controller that the player is driving.
    controller->object().setTag("OtherCityCar");
    controller->onTriggerEnter(*first);
    // A destroyed object lives on until the engine removes it, so its collider can still be met;
    // the pending destruction must keep the count at 1.
    controller->onTriggerEnter(*first);  // another part of the car meets the same coin
    EXPECT_EQ(scorer.coins, 1);
    EXPECT_TRUE(first->object().isPendingDestroy());
}

// Buttons and devices write the same h and v; a key let go writes once, like a button release.
TEST_F(CityCar, ButtonsKeysAndGamepadSetTheSameInput) {
    CarUserControl& input = *controller->object().getComponent<CarUserControl>();
    input.setEnabled(true);
    engine::virtualAxes().set("Vertical", 1);
    engine::virtualAxes().set("Horizontal", -1);
    steps(1);
    EXPECT_FLOAT_EQ(input.v, 1);
    EXPECT_FLOAT_EQ(input.h, -1);
    EXPECT_FLOAT_EQ(controller->AccelInput, 1);
    // Letting go writes a single zero. After that the resting axes must leave h and v alone, or
    // they would wipe out the button values set below.
    engine::virtualAxes().set("Vertical", 0);
    engine::virtualAxes().set("Horizontal", 0);
    steps(1);
    EXPECT_FLOAT_EQ(input.v, 0);
    input.v = -1;  // the brake button held
    input.h = 1;   // and the right button
    // Two steps, because a zero written on every frame would already have replaced the held -1 by
    // then.
    steps(2);
    EXPECT_FLOAT_EQ(input.v, -1);
    EXPECT_FLOAT_EQ(controller->BrakeInput, 1);
    EXPECT_FLOAT_EQ(controller->m_SteerAngle, controller->m_MaximumSteerAngle);
}

}  // namespace
}  // namespace traffictest
