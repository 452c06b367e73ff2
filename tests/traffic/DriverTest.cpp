// The traffic driver on a shipped traffic car: its start values, steering at the target, the hold,
// the speed cap, the gears, a car without a target, and a lap of a small road loop.
#include <cmath>

#include "TrafficFixture.h"
#include "engine/input/VirtualAxes.h"

namespace traffictest {
namespace {

constexpr float kMph = 2.2369363f;

class Driver : public TrafficFixture {
protected:
    Driver() {
        shippedCarsOnFlatGround();
    }
    // The held-car test leaves a pedal pressed in the process-wide axes, which would otherwise
    // carry over to the next test.
    ~Driver() override { engine::virtualAxes().clear(); }

    AI_CarMove& car(const std::string& name = "City Saloon", engine::Vector3 at = {0, 0.05f, 0}) {
        auto carTemplate = engine::resources().find<engine::ObjectTemplate>(name);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(carTemplate) << name;
        engine::SceneObject& o = carTemplate->instantiate(scene, at, engine::Quaternion::identity());
        return *o.getComponent<AI_CarMove>();
    }

    // A bare object with only a position, enough for a driver to steer at; one test also builds
    // its walker from it.
    engine::SceneObject& marker(engine::Vector3 at) {
        engine::SceneObject& o = scene.createObject("Marker");
        o.transform().setPosition(at);
        return o;
    }

    engine::Rigidbody& bodyOf(AI_CarMove& c) { return *c.object().getComponent<engine::Rigidbody>(); }
};

// The cruising speed is chosen at the start and lies between 10 and 40 mph. The torque starts at
// the share that traction control leaves, and the tolerance allows for one adjustment of 10 times
// m_TractionControl during the first step.
TEST_F(Driver, EveryTrafficCarStartsWithACruisingSpeedAndTractionControlledTorque) {
    for (const char* name : {"City Hatchback", "City Saloon", "City Taxi", "City Van", "City Pickup", "City Bus"}) {
        AI_CarMove& c = car(name, {0, 0.05f, 0});
        steps(1);
        EXPECT_GE(c.m_Topspeed, 10) << name;
        EXPECT_LE(c.m_Topspeed, 40) << name;
        EXPECT_FLOAT_EQ(c.m_Topspeed, c.RandMaxSpeed) << name;
        EXPECT_NEAR(c.m_CurrentTorque, (1 - c.m_TractionControl) * c.m_FullTorqueOverAllWheels, 10 * c.m_TractionControl + 1e-3f)
            << name;
        // Each template starts at the same spot, so the old car must be gone, which takes a step,
        // before the next one appears there.
        scene.destroy(c.object());
        steps(1);
    }
}

// The target is an offset from the middle of the front axle, and the angle is in degrees, positive
// to the right (+x).
struct SteerCase {
    engine::Vector3 target;
    float angle;
};

class Steering : public Driver, public ::testing::WithParamInterface<SteerCase> {};

// The angle is not clamped to m_MaximumSteerAngle up to a right angle; a target behind the car is
// steered at full lock on its side.
TEST_P(Steering, FrontWheelsPointAtTheTarget) {
    AI_CarMove& c = car();
    steps(1);
    // Offsets are laid off from between the front wheels, because measuring from the car's own
    // origin would shift the expected angles.
    const engine::Vector3 front = (c.m_WheelColliders[0]->worldPosition() + c.m_WheelColliders[1]->worldPosition()) * 0.5f;
    c.target = &marker(front + GetParam().target);
    // The steering argument is 0, so any angle on the wheels comes from the target alone.
    c.Move(0, 0, 0, 0);
    EXPECT_NEAR(c.m_WheelColliders[0]->steerAngle, GetParam().angle, 0.5f);
    EXPECT_NEAR(c.m_WheelColliders[1]->steerAngle, GetParam().angle, 0.5f);
    EXPECT_FLOAT_EQ(c.m_WheelColliders[2]->steerAngle, 0);
}

// At -90 the angle is far past the lock of 32 and still passes unclamped. Beyond a right angle
// only the side matters: {-100, 0, -100} lies at -135 degrees and gives -32, and {5, 0, -100},
// almost straight behind at about 177 degrees, still gives full right lock.
INSTANTIATE_TEST_SUITE_P(Targets, Steering,
                         ::testing::Values(SteerCase{{0, 0, 100}, 0}, SteerCase{{100, 0, 100}, 45},
                                           SteerCase{{-100, 0, 0}, -90}, SteerCase{{-100, 0, 100}, -45},
                                           SteerCase{{-100, 0, -100}, -32}, SteerCase{{100, 0, -100}, 32},
                                           SteerCase{{5, 0, -100}, 32}));

TEST_F(Driver, ADrivingCarHasFullThrottleAndNoBrake) {
    AI_CarMove& c = car();
    // Far enough ahead that the car cannot reach it during the test and look for another.
    c.target = &marker({0, 0, 500});
    for (int i = 0; i < 50; ++i) {
        steps(1);
        ASSERT_FLOAT_EQ(c.AccelInput, 1);
        ASSERT_FLOAT_EQ(c.BrakeInput, 0);
    }
    EXPECT_GT(bodyOf(c).velocity().z, 1);
}

// A held car does not take the player's pedals: it stays put while the player accelerates.
TEST_F(Driver, AHeldCarStaysPutWhileThePlayerPressesThePedals) {
    AI_CarMove& c = car();
    c.target = &marker({0, 0, 500});
    seconds(0.5f);
    // Someone on foot in front of the car.
    engine::SceneObject& walker = marker(c.transform().position() + engine::Vector3{0, 1, 4});
    walker.setTag("PlayerCharacter");
    auto& volume = walker.addComponent<engine::BoxCollider>();
    // A trigger does not push back, so if the car stays put it is the hold that keeps it there and
    // not a collision.
    volume.isTrigger = true;
    volume.size = {0.6f, 1.8f, 0.6f};
    steps(2);
    ASSERT_TRUE(c.IsStop);
    const float startZ = c.transform().position().z;
    // Both directions are tried, because a leaked pedal could drive the car forward or back it up.
    for (float pedal : {1.0f, -1.0f}) {
        engine::virtualAxes().set("Vertical", pedal);
        seconds(2);
        EXPECT_FLOAT_EQ(c.AccelInput, 0) << pedal;
        EXPECT_FLOAT_EQ(c.BrakeInput, 0) << pedal;
    }
    EXPECT_NEAR(c.transform().position().z, startZ, 0.3f);
}

TEST_F(Driver, SpeedAboveTheCapIsCutBackToExactlyTheCapAlongTheDirectionOfTravel) {
    AI_CarMove& c = car();
    c.target = &marker({0, 0, 500});
    steps(1);
    c.m_Topspeed = 20;
    // The direction is oblique so that a cap which shortened only the forward part would show up
    // as a change of direction. The speed goes from 30 to 20 mph, and the dot product of 1 shows
    // the heading is kept.
    const engine::Vector3 direction = engine::Vector3{0.3f, 0, 1}.normalized();
    bodyOf(c).setVelocity(direction * (30 / kMph));
    c.Move(0, 1, 1, 0);
    EXPECT_NEAR(bodyOf(c).velocity().length() * kMph, 20, 1e-3f);
    EXPECT_NEAR(engine::dot(bodyOf(c).velocity().normalized(), direction), 1, 1e-5f);
}

TEST_F(Driver, GearsChangeOneAtATimeAndStayBelowFive) {
    AI_CarMove& c = car();
    c.target = &marker({0, 0, 500});
    steps(1);
    int gear = c.m_GearNum;
    // The jumps from 0 to 40 and from 5 to 80 would skip gears if a call could change more than
    // one. The run of 80s, twice the cap, keeps asking for a higher gear after the top one is
    // reached, and the closing zeros bring it down again.
    for (float mph : {0.f, 40.f, 5.f, 80.f, 80.f, 80.f, 80.f, 80.f, 80.f, 0.f, 0.f}) {
        bodyOf(c).setVelocity({0, 0, mph / kMph});
        c.m_Topspeed = 40;
        c.Move(0, 1, 1, 0);
        EXPECT_LE(std::abs(c.m_GearNum - gear), 1) << mph;
        EXPECT_GE(c.m_GearNum, 0);
        // Gears count from 0, so the highest is one less than their number.
        EXPECT_LE(c.m_GearNum, AI_CarMove::NoOfGears - 1);
        gear = c.m_GearNum;
    }
}

// Move stores its inputs before it needs a target; the wheels are left as the last driven step set
// them. The foot brake arrives as -1 and is stored as a positive 1.
TEST_F(Driver, WithoutATargetTheCarKeepsItsLastTorquesButStoresItsInputs) {
    AI_CarMove& c = car();
    c.target = &marker({0, 0, 500});
    seconds(0.5f);
    const float torque = c.m_WheelColliders[0]->motorTorque;
    const float steer = c.m_WheelColliders[0]->steerAngle;
    c.target.reset();
    c.Move(0, 0.5f, -1, 0);
    EXPECT_FLOAT_EQ(c.AccelInput, 0.5f);
    EXPECT_FLOAT_EQ(c.BrakeInput, 1);
    EXPECT_FLOAT_EQ(c.m_WheelColliders[0]->motorTorque, torque);
    EXPECT_FLOAT_EQ(c.m_WheelColliders[0]->steerAngle, steer);
}

TEST_F(Driver, InTheAirThereIsNoSteerHelp) {
    AI_CarMove& c = car("City Saloon", {0, 30, 0});
    c.target = &marker({0, 0, 500});
    steps(2);
    // A marker value that matches no heading used here: steer help would replace it with the car's
    // current yaw.
    c.m_OldRotation = 77;
    c.transform().setRotation(engine::Quaternion::euler(0, 10, 0));
    bodyOf(c).setVelocity({0, 0, 5});
    c.Move(0, 1, 1, 0);
    EXPECT_FLOAT_EQ(c.m_OldRotation, 77);
    // The car now points 10 degrees off its direction of travel, so any sideways speed would mean
    // that the velocity had been turned along with it.
    EXPECT_NEAR(bodyOf(c).velocity().x, 0, 1e-4f);
}

// A car sent round a square of traffic points drives it lap after lap, upright and on the road.
TEST_F(Driver, ACarDrivesRoundALoopOfTrafficPoints) {
    const engine::Vector3 corners[] = {{0, 0, 60}, {60, 0, 60}, {60, 0, 0}, {0, 0, 0}};
    std::vector<TargetSystemTraffic*> points;
    for (int i = 0; i < 4; ++i) points.push_back(&point("Corner " + std::to_string(i), corners[i]));
    // A second pass, because each point links to the next and all must exist first; the remainder
    // leads corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i) points[i]->Target1 = &points[(i + 1) % 4]->object();
    AI_CarMove& c = car("City Hatchback", {0, 0.05f, 12});
    c.target = &points[0]->object();
    steps(1);
    // Set after the first step, in which the car picks its own cruising speed and would overwrite
    // this one.
    c.RandMaxSpeed = 25;
    int targetChanges = 0;
    engine::SceneObject* last = c.target.get();
    for (int i = 0; i < 60 * 50; ++i) {
        steps(1);
        if (c.target.get() != last) ++targetChanges, last = c.target.get();
        const engine::Vector3 p = c.transform().position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        // The bounds leave 25 m around the 60 m square for wide corners, and an up.y above 0.7
        // keeps the tilt under about 45 degrees.
        ASSERT_GT(p.x, -25);
        ASSERT_LT(p.x, 85);
        ASSERT_GT(p.z, -25);
        ASSERT_LT(p.z, 85);
        ASSERT_GT(c.transform().up().y, 0.7f);
    }
    // Four target changes make a lap of 240 m. At 25 mph, about 11.2 m/s, a lap takes at least
    // some 21 s, so two laps in the simulated minute leave time for slowing in the corners.
    EXPECT_GE(targetChanges, 8);  // two laps a minute or more
}

}  // namespace
}  // namespace traffictest
