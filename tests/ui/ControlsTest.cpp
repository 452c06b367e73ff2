/*
 * Exercises the on-screen driving controls by sending touches, keys and tilt events and reading
 * back the virtual axes they write. Buttons, joystick, wheel and tilt steering share axis names
 * such as Horizontal and Vertical, so the tests also check that an axis returns to 0 once its
 * control is let go.
 */
#include <gtest/gtest.h>

#include "engine/ui/AxisTouchButton.h"
#include "engine/ui/SteeringWheel.h"
#include "engine/ui/TiltSteering.h"
#include "engine/ui/VirtualJoystick.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {
class Controls : public test::UiFixture {
protected:
    AxisTouchButton& pedal(const std::string& name, Rect r, const std::string& axis, float value) {
        auto& b = imageBox(name, r).addComponent<AxisTouchButton>();
        b.axisName = axis;
        b.pressedValue = value;
        return b;
    }
    float axis(const std::string& name) { return virtualAxes().value(name); }
};
}  // namespace

TEST_F(Controls, VirtualAxesFollowTheOnScreenButtons) {
    pedal("Gas", {1100, 500, 100, 100}, "Vertical", 1);
    pedal("Brake", {950, 500, 100, 100}, "Vertical", -1);
    pedal("Handbrake", {800, 500, 100, 100}, "Emergency Brake", 1);
    // The pedals span x 1100 to 1200, 950 to 1050 and 800 to 900, so each press lands on one of
    // them. Gas and Brake write the same axis with opposite signs.
    press({1150, 550});
    EXPECT_EQ(axis("Vertical"), 1);
    release({1150, 550});
    EXPECT_EQ(axis("Vertical"), 0);
    press({1000, 550});
    EXPECT_EQ(axis("Vertical"), -1);
    release({1000, 550});
    press({850, 550});
    EXPECT_EQ(axis("Emergency Brake"), 1);
    EXPECT_EQ(axis("Vertical"), 0);
}

TEST_F(Controls, HidingAPressedButtonLetsItsAxisGo) {
    auto& left = pedal("Left", {100, 500, 100, 100}, "Horizontal", -1);
    press({150, 550});
    ASSERT_EQ(axis("Horizontal"), -1);
    // No release is sent: deactivating the object alone has to clear the axis, or the steering
    // would stay at -1.
    left.object().setActive(false);
    EXPECT_EQ(axis("Horizontal"), 0);
}

TEST_F(Controls, JoystickGivesTheDragOverItsRangeWithUpPositive) {
    SceneObject& base = imageBox("Stick", {100, 400, 200, 200});
    auto& stick = base.addComponent<VirtualJoystick>();
    stick.range = 50;
    SceneObject& handle = box("Handle", {0, 0, 40, 40}, &base);
    stick.handle = Ref<RectTransform>(handle.getComponent<RectTransform>());
    press({200, 500});
    // 25 to the right of the press, over a range of 50, gives 0.5.
    moveTo({225, 500});
    EXPECT_FLOAT_EQ(axis("Horizontal"), 0.5f);
    moveTo({200, 400});  // 100 up, held at the range
    EXPECT_FLOAT_EQ(axis("Vertical"), 1);
    EXPECT_FLOAT_EQ(axis("Horizontal"), 0);
    // Screen y grows downwards, so the handle moves to -50 while the axis reads +1.
    EXPECT_EQ(handle.getComponent<RectTransform>()->position, (Vector2{0, -50}));
    release({200, 400});
    EXPECT_EQ(axis("Vertical"), 0);
}

TEST_F(Controls, SteeringWheelTurnsWithTheDragAndReturnsWhenLetGo) {
    SceneObject& o = imageBox("Wheel", {100, 400, 200, 200});
    auto& wheel = o.addComponent<SteeringWheel>();
    wheel.maxAngle = 180;
    wheel.returnSpeed = 90 * 60;  // 90 degrees per frame
    press({299, 500});            // right of the centre
    moveTo({200, 600});           // below it: a quarter turn clockwise
    EXPECT_NEAR(wheel.angle(), 90, 1e-3);
    EXPECT_NEAR(axis("Horizontal"), 0.5f, 1e-5);
    EXPECT_NEAR(o.getComponent<RectTransform>()->rotation, 90, 1e-3);
    // Going round by the left side in quarter turns keeps the direction clear, where a jump
    // straight from bottom to top could be either way. The drag adds up to 270 degrees and is held
    // at 180.
    moveTo({100, 500});
    moveTo({200, 400});  // on round past the stop
    EXPECT_NEAR(wheel.angle(), 180, 1e-3);
    release({200, 400});
    frame();
    EXPECT_LT(wheel.angle(), 90);
    frame();
    frame();
    // Three frames allow 270 degrees of return for the 180 to undo, so the wheel must stop at the
    // centre and not swing past it.
    EXPECT_EQ(axis("Horizontal"), 0);
}

TEST_F(Controls, TiltSteersFromTheAccelerometerOrFromTheKeysWithoutOne) {
    auto& tilt = box("Tilt", {0, 0, 10, 10}).addComponent<TiltSteering>();
    tilt.fullTiltAngle = 45;
    send(KeyEvent{"Right", true});
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(axis("Horizontal"), 1);
    send(KeyEvent{"Right", false});
    // Half of the 45 degree full tilt, in radians. The event's vector is a unit vector turned by
    // that angle, which should steer by 0.5.
    const float quarter = 22.5f * kDeg2Rad;
    send(TiltEvent{{std::cos(quarter), std::sin(quarter), 0}});
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NEAR(tilt.value(), 0.5f, 1e-4);
    EXPECT_NEAR(virtualAxes().controlValue("Horizontal"), 0.5f, 1e-4);
}
