// The player's nitro tank, frame by frame.
#include "VehicleFixture.h"

namespace vehicletest {
namespace {

class Nitro : public VehicleFixture {
protected:
    // The tank's size, rates and bonuses are set before the first step, in which the car starts
    // up. The scene owns the effect object; fx only points to it.
    Vel_CarController& nitroCar() {
        Vel_CarController& c = car(true, {0, 5, 0}, false);
        c.nitroDuration = 5;
        c.nitroRefillRate = 0.5f;
        c.nitroTopSpeed = 20;
        c.nitroFullTorque = 1000;
        fx = &scene.createObject("Nitro FX", &c.object());
        fx->setActive(false);
        c.nitroFX = fx;
        steps(1);
        return c;
    }
    engine::SceneObject* fx = nullptr;
};

TEST_F(Nitro, NeedsMoreThanTwoUnitsAndAddsTheBonusesOnce) {
    Vel_CarController& c = nitroCar();
    // Exactly 2 is refused, as the amount must be above 2. The doubled calls below check that each
    // bonus is added and removed once: 125 + 20 = 145 and back.
    c.nitroAmount = 2;
    c.NitroOn();
    EXPECT_FALSE(c.nitroOn);
    c.nitroAmount = 2.01f;
    c.NitroOn();
    c.NitroOn();
    EXPECT_TRUE(c.nitroOn);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_FLOAT_EQ(c.topSpeed, 145);
    EXPECT_FLOAT_EQ(c.fullTorqueOverAllWheels, 6000);
    c.NitroOff();
    c.NitroOff();
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_FLOAT_EQ(c.topSpeed, 125);
    EXPECT_FLOAT_EQ(c.fullTorqueOverAllWheels, 5000);
}

TEST_F(Nitro, ATankThatRunsDryEndsAtZeroWithTheBonusesRemoved) {
    Vel_CarController& c = nitroCar();
    c.nitroAmount = 3;
    c.NitroOn();
    int frames = 0;
    for (; c.nitroOn && frames < 200; ++frames) steps(1);
    // 3 units spent at 1.5 a second last 2 seconds, give or take two frames.
    EXPECT_NEAR(frames * kStep, 3 / 1.5f, 2 * kStep);
    EXPECT_FLOAT_EQ(c.nitroAmount, 0);
    EXPECT_FALSE(c.nitroOn);
    EXPECT_FLOAT_EQ(c.topSpeed, 125);
    EXPECT_FLOAT_EQ(c.fullTorqueOverAllWheels, 5000);
}

TEST_F(Nitro, RefillsUpToTheTankAndAFullTankDipsForOneFrame) {
    Vel_CarController& c = nitroCar();
    // At 2 a second, one step regains more than the 1.5 a second that a full tank loses in its
    // dip, so the third step is back at 5.
    c.nitroRefillRate = 2;
    c.nitroAmount = 4.99f;
    steps(1);
    EXPECT_FLOAT_EQ(c.nitroAmount, 5) << "capped at the tank";
    steps(1);
    EXPECT_NEAR(c.nitroAmount, 5 - 1.5f * kStep, 1e-5f);
    steps(1);
    EXPECT_FLOAT_EQ(c.nitroAmount, 5);
}

}  // namespace
}  // namespace vehicletest
