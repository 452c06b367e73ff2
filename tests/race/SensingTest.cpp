// Obstacle sensing: ray sensors against real colliders, the sensing component's switch and
// gathering, and the front box's obstacle flag with two cars in it.
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "game/race/Sensor.h"
#include "game/race/Vel_AIDetection.h"
#include "game/race/Vel_AIDetectionBox.h"
#include "tests/physics/PhysicsFixture.h"

namespace {
using engine::Vector3;

class SensingTest : public engine::test::PhysicsFixture {
protected:
    // The sensor sits at its parent's origin, or the world's without one, with a reach of 10.
    Sensor& sensor(const std::string& name, engine::SceneObject* parent = nullptr) {
        auto& o = scene.createObject(name, parent);
        auto& s = o.addComponent<Sensor>();
        s.sensorLength = 10;
        return s;
    }
};

// The wall is centred at z = 5 and 1 deep, so its near face, and the expected distance, is at 4.5.
TEST_F(SensingTest, SensorRecordsWhatItsRayHits) {
    auto& wall = staticBox("Wall", {0, 0, 5}, {4, 2, 1});
    wall.setTag("Barrier");
    auto& s = sensor("forward1");
    steps(1);
    EXPECT_TRUE(s.sensorHit);
    EXPECT_NEAR(s.sensorHitDistance, 4.5f, 1e-3f);
    EXPECT_EQ(s.sensorHitTag, "Barrier");
    EXPECT_EQ(s.sensorHitLayer, "Default");
}

// The wall's near face at 29.5 lies beyond the reach of 10. The result fields are filled with old
// values first, so the test shows that a miss clears them and does not merely leave defaults.
TEST_F(SensingTest, SensorThatReachesNothingReportsNoHit) {
    staticBox("Far Wall", {0, 0, 30}, {4, 2, 1});
    auto& s = sensor("forward1");
    s.sensorHit = true;
    s.sensorHitDistance = 3;
    s.sensorHitTag = "Old";
    steps(1);
    EXPECT_FALSE(s.sensorHit);
    EXPECT_EQ(s.sensorHitDistance, 0);
    EXPECT_EQ(s.sensorHitTag, "");
    EXPECT_EQ(s.sensorHitLayer, "");
}

TEST_F(SensingTest, SensorCastsOncePerIntervalAndHonoursTheMask) {
    auto& wall = staticBox("Wall", {0, 0, 5}, {4, 2, 1});
    auto& s = sensor("forward1");
    s.updateInterval = 0.1f;
    steps(1);
    ASSERT_TRUE(s.sensorHit);
    wall.setActive(false);
    steps(3);  // 0.06 s: not yet due
    EXPECT_TRUE(s.sensorHit);
    // Now 0.12 s have passed since the first cast, more than the 0.1 s interval, so the sensor has
    // cast again and noticed that the wall is gone.
    steps(3);
    EXPECT_FALSE(s.sensorHit);
    wall.setActive(true);
    s.detectMask = ~engine::LayerMask::of(0);
    // Six steps are again 0.12 s, long enough for a cast to fall due. With fewer, the missing hit
    // could just be the previous result, proving nothing about the mask.
    steps(6);
    EXPECT_FALSE(s.sensorHit);
}

// The kept ray must be the one the transform gives now, whichever ancestor moved since it was read.
TEST_F(SensingTest, KeptRayFollowsEveryMoveOfTheSensorAndItsAncestors) {
    auto& car = scene.createObject("Car");
    auto& group = scene.createObject("Obstacle Sensors", &car);
    group.transform().setLocalPosition({0, 0.3f, 2.1f});
    auto& s = sensor("forwardRight2", &group);
    s.transform().setLocalPosition({0.9f, 0, -0.3f});
    s.transform().setLocalEulerAngles({-2, 35, 0});
    // Compares exactly, without a tolerance: the kept ray has to be the same value the transform
    // gives, not one that has drifted from it.
    auto expectCurrent = [&s] {
        const Sensor::Ray ray = s.currentRay();
        EXPECT_EQ(ray.origin, s.transform().position());
        EXPECT_EQ(ray.direction, s.transform().forward());
    };
    // Reading the ray before anything moves gives the sensor a chance to keep it, so the later
    // checks can catch a stale one. The moves then touch the car, the group, the sensor and the
    // car again.
    expectCurrent();
    car.transform().setPositionAndRotation({12.5f, 3, -40}, engine::Quaternion::euler(0, 73, 4));
    expectCurrent();
    group.transform().setLocalRotation(engine::Quaternion::euler(0, -10, 0));
    expectCurrent();
    s.transform().setLocalPosition({-0.9f, 0, -0.3f});
    expectCurrent();
    car.transform().rotate({0, 1, 0}, 20, engine::Space::World);
    expectCurrent();
}

// A car with one sensor ahead and one turned 180 degrees, and a single wall in front, so that only
// the forward sensor has something to find.
class DetectionTest : public SensingTest {
protected:
    DetectionTest() {
        car.addComponent<Vel_AIDetection>();
        detection = car.getComponent<Vel_AIDetection>();
        detection->sensors.forward1 = &sensor("forward1", &car);
        detection->sensors.rearLeft3 = &sensor("rearLeft3", &car);
        detection->sensors.rearLeft3->object().transform().setLocalRotation(engine::Quaternion::euler(0, 180, 0));
        // Both lengths differ from the 10 set by sensor(), so a test can tell that the component
        // passed its own values on.
        detection->sensorLength.forward1 = 12;
        detection->sensorLength.rearLeft3 = 8;
        staticBox("Wall Ahead", {0, 0, 6}, {4, 2, 1}).setTag("Barrier");
    }
    Sensor& front() { return *detection->sensors.forward1; }
    Sensor& rear() { return *detection->sensors.rearLeft3; }

    // Initialised before the constructor body runs, although it is declared below it, so the body
    // may already use the car.
    engine::SceneObject& car = scene.createObject("Car");
    Vel_AIDetection* detection = nullptr;
};

TEST_F(DetectionTest, SwitchedOffSensorsStayOffAndTheTablesKeepTheirValues) {
    steps(1);
    EXPECT_FALSE(front().enabled());
    EXPECT_FALSE(rear().enabled());
    detection->enableSensors = Switch::On;
    steps(2);
    ASSERT_TRUE(detection->sensorHits.forward1Hit);
    detection->enableSensors = Switch::Off;
    // This step lets the switch take effect before the wall disappears. Otherwise a last cast
    // could find nothing and overwrite the hit that the table is expected to keep.
    steps(1);
    scene.find("Wall Ahead")->setActive(false);
    steps(10);
    EXPECT_FALSE(front().enabled());
    EXPECT_TRUE(detection->sensorHits.forward1Hit);
}

TEST_F(DetectionTest, SwitchingOnEnablesEverySensorOnTheNextFrame) {
    steps(1);
    detection->enableSensors = Switch::On;
    detection->updateInterval = 0.04f;
    detection->detectMask = engine::LayerMask::all();
    steps(1);
    EXPECT_TRUE(front().enabled());
    EXPECT_TRUE(rear().enabled());
    EXPECT_FLOAT_EQ(front().updateInterval, 0.04f);
    EXPECT_FLOAT_EQ(front().sensorLength, 12);
    EXPECT_FLOAT_EQ(rear().sensorLength, 8);
    // Three steps are 0.06 s, enough for a cast at the 0.04 s interval and for its result to be
    // gathered. The wall's near face is at 6 - 0.5 = 5.5.
    steps(3);
    EXPECT_TRUE(detection->sensorHits.forward1Hit);
    EXPECT_NEAR(detection->sensorHitDistance.forward1HitDistance, 5.5f, 1e-3f);
    EXPECT_EQ(detection->sensorHitTag.forward1HitTag, "Barrier");
    EXPECT_EQ(detection->sensorHitLayer.forward1HitLayer, "Default");
    EXPECT_FALSE(detection->sensorHits.rearLeft3Hit);
    EXPECT_EQ(detection->sensorHitTag.rearLeft3HitTag, "");
}

// The sensing gathers only after a cast through it, or after handing itself to a sensor, which may
// have cast before: a result from before the sensor joined the table still reaches the table.
TEST_F(DetectionTest, ASensorJoiningTheTableHandsOnWhatItFoundBefore) {
    detection->enableSensors = Switch::On;
    // The name alone does not connect this sensor: until it is assigned to sensors.forward2 it
    // casts by itself and the table shows no hit.
    Sensor& late = sensor("forward2", &car);
    steps(2);
    ASSERT_TRUE(late.sensorHit);
    EXPECT_FALSE(detection->sensorHits.forward2Hit);
    // With no further cast, the hit that later appears in the table can only come from the
    // handover.
    late.timeleft = 100;  // casts no more
    steps(3);
    detection->sensors.forward2 = &late;
    steps(1);
    EXPECT_TRUE(detection->sensorHits.forward2Hit);
    EXPECT_EQ(detection->sensorHitTag.forward2HitTag, "Barrier");
}

TEST_F(DetectionTest, SwitchingOffAgainDisablesThem) {
    detection->enableSensors = Switch::On;
    steps(2);
    detection->enableSensors = Switch::Off;
    steps(1);
    EXPECT_FALSE(front().enabled());
    EXPECT_FALSE(detection->enabledSensors);
}

// Builds car, body and front box as three nested objects. The trigger is centred 4 ahead of the
// car and measures 4 by 2 by 4, so it covers x from -2 to 2 and z from 2 to 6.
class FrontBoxTest : public SensingTest {
protected:
    FrontBoxTest() {
        auto& body = scene.createObject("Body", &car);
        auto& box = scene.createObject("Front Box", &body);
        box.transform().setLocalPosition({0, 0, 4});
        auto& trigger = box.addComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {4, 2, 4};
        car.addComponent<Vel_AIDetection>();
        frontBox = &box.addComponent<Vel_AIDetectionBox>();
    }
    engine::Rigidbody& otherCar(const std::string& name, Vector3 at) {
        auto& body = dynamicBody(name, at);
        // Without gravity the body stays at the height of the box instead of falling out of it
        // during the steps.
        body.useGravity = false;
        body.object().setTag("Car Collider");
        return body;
    }
    bool obstacle() const { return car.getComponent<Vel_AIDetection>()->forwardObstacle; }

    engine::SceneObject& car = scene.createObject("Car");
    Vel_AIDetectionBox* frontBox = nullptr;
};

TEST_F(FrontBoxTest, FindsTheSensingOfTheCarTwoLevelsUp) {
    EXPECT_EQ(frontBox->detection.get(), car.getComponent<Vel_AIDetection>());
}

// Both cars start inside the box. When B leaves, the flag drops although A is still there, and the
// next physics step raises it again because of A. Code reading the flag must expect that short
// gap.
TEST_F(FrontBoxTest, CarInsideRaisesTheFlagAndAnyLeavingDropsIt) {
    otherCar("Car A", {-1, 0, 4});
    auto& b = otherCar("Car B", {1, 0, 4});
    steps(2);
    EXPECT_TRUE(obstacle());
    b.object().setActive(false);
    steps(0);
    engine.runFrame(0.001f);  // no physics step: only the exit has been reported
    EXPECT_FALSE(obstacle());
    steps(1);
    EXPECT_TRUE(obstacle());
}

// The crate stands where a car would raise the flag, but lacks the "Car Collider" tag that
// otherCar() sets.
TEST_F(FrontBoxTest, CollidersThatAreNoCarsRaiseNothing) {
    dynamicBody("Crate", {0, 0, 4}).useGravity = false;
    steps(3);
    EXPECT_FALSE(obstacle());
}

}  // namespace
