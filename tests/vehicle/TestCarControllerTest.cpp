// The self-driving test car.
#include "VehicleFixture.h"
#include "engine/core/Scene.h"
#include "game/vehicle/TestCarController.h"

namespace vehicletest {
namespace {

class TestCar : public VehicleFixture {
protected:
    // Call once per test: rb is set to the body of the car built here. Without gravity or ground,
    // nothing but the controller and the test moves it.
    TestCarController& testCar(engine::Vector3 targetAt) {
        engine::SceneObject& goal = scene.createObject("Target");
        goal.transform().setPosition(targetAt);
        engine::SceneObject& o = scene.createObject("Test Car");
        o.addComponent<engine::BoxCollider>();
        rb = &o.addComponent<engine::Rigidbody>();
        rb->useGravity = false;
        auto& c = o.addComponent<TestCarController>();
        c.target = &goal;
        c.motorForce = 400;
        c.maxSpeed = 10;
        return c;
    }
    engine::Rigidbody* rb = nullptr;
};

TEST_F(TestCar, FarFromTheTargetItHoldsItsHeading) {
    TestCarController& c = testCar({30, 0, 30});
    seconds(1);
    EXPECT_NEAR(c.transform().eulerAngles().y, 0, 1e-3f);
    // The target is about 42 units away at a bearing of 45 degrees; the bearing is still worked
    // out although the car does not turn.
    EXPECT_NEAR(c.Angle2, 45, 0.1f);
}

TEST_F(TestCar, WithinTenUnitsItYawsAtAHundredDegreesPerSecondTowardTheTarget) {
    TestCarController& c = testCar({-5, 0, 5});
    steps(10);
    // 10 frames are 0.2 s, so 20 degrees of the 45 to the left; a heading of -20 reads as 340.
    EXPECT_NEAR(c.transform().eulerAngles().y, 360 - 20, 1e-2f);
    EXPECT_LT(c.angle, 0);
}

TEST_F(TestCar, WithinOneUnitItKeepsItsLastAngle) {
    TestCarController& c = testCar({0.5f, 0, 0});
    // A marker value: it would be overwritten if the angle were still computed this close.
    c.angle = 12;
    steps(5);
    EXPECT_FLOAT_EQ(c.angle, 12);
    EXPECT_NEAR(c.transform().eulerAngles().y, 0, 1e-3f);
}

TEST_F(TestCar, ACarPushedPastItsCapIsSetBackToIt) {
    TestCarController& c = testCar({100, 0, 0});
    steps(1);
    rb->setVelocity({30, 0, 40});
    steps(1);
    // The speed shown is the one before the cap, 50 for (30, 0, 40). The velocity is then scaled
    // to (6, 0, 8), keeping its direction.
    EXPECT_FLOAT_EQ(c.IsSpeedCar, 50);
    EXPECT_NEAR(rb->velocity().length(), 10, 1e-3f);
    EXPECT_NEAR(rb->velocity().x / rb->velocity().z, 0.75f, 1e-3f);
}

}  // namespace
}  // namespace vehicletest
