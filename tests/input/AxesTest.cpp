/*
 * Feeds key and gamepad events to an engine and checks the axis values that come out, frame by
 * frame. It covers the ramp of keyboard axes, the stick's dead zone, virtual axes that mix a set
 * value with the devices, and the scenario command that sets such an axis.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "engine/scenario/ScenarioCommand.h"
#include "tests/input/InputFixture.h"

using namespace engine;

namespace {
class Axes : public test::InputFixture {
protected:
    void runFor(float seconds) {
        // The small margin stops rounding in the sum from adding a frame, so 0.2 s is four frames.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) frame(0.05f);
    }
};
}  // namespace

TEST_F(Axes, KeysRampTheAxisUpAndGravityBringsItBack) {
    sendAndStep(KeyEvent{"D", true});  // the first frame is 1/60 s
    EXPECT_NEAR(in().axis("Horizontal"), 3.0f / 60, 1e-4);
    EXPECT_EQ(in().axisRaw("Horizontal"), 1);
    runFor(0.2f);
    // The axis climbs by 3 a second: 0.05 from the first frame plus 0.2 * 3 gives 0.65. Another
    // 0.2 s would reach 1.25 and is held at 1.
    EXPECT_NEAR(in().axis("Horizontal"), 0.65f, 1e-3);
    runFor(0.2f);
    EXPECT_EQ(in().axis("Horizontal"), 1);
    sendAndStep(KeyEvent{"D", false});
    runFor(0.1f);
    // The release frame takes 0.05 and the next 0.1 s takes 0.3. The fall then ends at 0 without
    // passing below it.
    EXPECT_NEAR(in().axis("Horizontal"), 1 - 0.05f - 0.3f, 1e-3);
    runFor(0.4f);
    EXPECT_EQ(in().axis("Horizontal"), 0);
}

TEST_F(Axes, TheOppositeKeySnapsThroughZero) {
    sendAndStep(KeyEvent{"Up", true});
    runFor(0.5f);
    ASSERT_EQ(in().axis("Vertical"), 1);
    send(KeyEvent{"Up", false});
    sendAndStep(KeyEvent{"S", true});
    // Without the snap, one frame would only bring the axis from 1 to 0.95.
    EXPECT_NEAR(in().axis("Vertical"), -3.0f / 60, 1e-4);
}

TEST_F(Axes, TheStickIsUsedAsItIsOutsideItsDeadZone) {
    struct Case {
        float stick, expected;
    };
    // 0.5 comes through unchanged, so values outside the dead zone are not rescaled.
    for (Case c : {Case{0.1f, 0}, Case{-0.18f, 0}, Case{0.5f, 0.5f}, Case{-1, -1}}) {
        sendAndStep(GamepadAxisEvent{GamepadAxis::LeftY, c.stick});
        EXPECT_FLOAT_EQ(in().axis("Vertical"), c.expected) << c.stick;
    }
}

TEST_F(Axes, VirtualAxesGiveWhicheverSourceIsFurtherFromZero) {
    virtualAxes().set("Horizontal", -0.4f);
    EXPECT_FLOAT_EQ(virtualAxes().value("Horizontal"), -0.4f);
    sendAndStep(GamepadAxisEvent{GamepadAxis::LeftX, 0.9f});
    EXPECT_FLOAT_EQ(virtualAxes().value("Horizontal"), 0.9f);
    // controlValue() leaves the stick out and keeps what was set.
    EXPECT_FLOAT_EQ(virtualAxes().controlValue("Horizontal"), -0.4f);
    EXPECT_EQ(virtualAxes().value("Nitro Gauge"), 0);
}

// Each engine owns its axes and its devices: a second engine, on a worker thread, sees neither.
TEST_F(Axes, AnotherEngineSharesNoAxesAndNoDevices) {
    virtualAxes().set("Horizontal", -0.4f);
    sendAndStep(KeyEvent{"w", true});
    // Both start at values the checks reject, so the worker must have overwritten them.
    float otherAxis = -1;
    bool otherKey = true;
    std::thread worker([&] {
        Engine other;
        otherAxis = virtualAxes().value("Horizontal");
        otherKey = input().key("w");
    });
    worker.join();
    EXPECT_EQ(otherAxis, 0);
    EXPECT_FALSE(otherKey);
    EXPECT_TRUE(input().key("w"));
    EXPECT_FLOAT_EQ(virtualAxes().controlValue("Horizontal"), -0.4f);
}

TEST_F(Axes, TheScenarioAxisCommandHoldsAVirtualAxis) {
    const ScenarioCommand* axis = findScenarioCommand("axis");
    ASSERT_TRUE(axis);
    std::ostringstream out;
    ScenarioContext context(engine, out, kFrame);
    EXPECT_EQ(axis->run(context, {"Emergency Brake", "1"}).kind, ScenarioOutcome::Kind::Passed);
    EXPECT_EQ(virtualAxes().value("Emergency Brake"), 1);
    // A value that is not a number is reported as malformed.
    EXPECT_EQ(axis->run(context, {"Vertical", "full"}).kind, ScenarioOutcome::Kind::Malformed);
}
