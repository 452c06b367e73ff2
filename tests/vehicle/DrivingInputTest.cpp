// The player's input component and the on-screen control rig.
#include "VehicleFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualAxes.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/vehicle/Vel_CarUserControl.h"
#include "game/vehicle/Vel_MobileController.h"

namespace vehicletest {
namespace {

class DrivingInput : public VehicleFixture {};

// The game's input settings bind the driving axes to the keys every new input system starts with.
TEST_F(DrivingInput, TheShippedInputSettingsBindTheDrivingAxes) {
    engine::InputSystem system(engine);
    system.inject(engine::KeyEvent{"W", true});
    system.inject(engine::KeyEvent{"Space", true});
    system.inject(engine::KeyEvent{"Left", true});
    // Only the signs are checked below, so the test does not depend on how far the axes have moved
    // after ten steps.
    steps(10);
    EXPECT_GT(engine::input().axis("Vertical"), 0);
    EXPECT_GT(engine::input().axis("Emergency Brake"), 0);
    EXPECT_LT(engine::input().axis("Horizontal"), 0);
}

// One signed axis feeds two inputs: -0.5 becomes brake 0.5 with no throttle, and 0.5 becomes
// throttle 0.5 with no brake. Each sign must also clear the other input.
TEST_F(DrivingInput, TheVerticalAxisIsThrottleAndBrake) {
    Vel_CarController& c = car(true, {0, 5, 0}, false);
    c.object().addComponent<Vel_CarUserControl>();
    engine::virtualAxes().set("Vertical", -0.5f);
    steps(1);
    EXPECT_FLOAT_EQ(c.AccelInput, 0);
    EXPECT_FLOAT_EQ(c.BrakeInput, 0.5f);
    engine::virtualAxes().set("Vertical", 0.5f);
    steps(1);
    EXPECT_FLOAT_EQ(c.AccelInput, 0.5f);
    EXPECT_FLOAT_EQ(c.BrakeInput, 0);
}

// Space stays the handbrake on the desktop, with or without the on-screen controls.
class Handbrake : public DrivingInput, public ::testing::WithParamInterface<bool> {
protected:
    // Set before the test body builds the car, so the control component sees the chosen setting
    // from its first step. The settings are shared, so TearDown turns the on-screen controls on
    // again for the tests that follow.
    void SetUp() override { Pax_Preferences::inputData()->useMobileController = GetParam(); }
    void TearDown() override { Pax_Preferences::inputData()->useMobileController = true; }
};

TEST_P(Handbrake, TheHandbrakeAxisHoldsTheRearWheels) {
    Vel_CarController& c = car(true, {0, 5, 0}, false);
    auto& control = c.object().addComponent<Vel_CarUserControl>();
    engine::virtualAxes().set("Emergency Brake", 1);
    steps(2);
    EXPECT_FLOAT_EQ(control.handBrake, 1);
    // A fully pulled handbrake shows as the largest float on a rear wheel, not as a torque in
    // proportion to the axis.
    EXPECT_FLOAT_EQ(wheels[2]->brakeTorque, FLT_MAX);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutOnScreenControls, Handbrake, ::testing::Bool());

// On the desktop the keyboard and the gamepad drive whatever the on-screen pedals would.
TEST_F(DrivingInput, TheKeyboardAndTheGamepadDriveTheCar) {
    engine::InputSystem devices(engine);
    Vel_CarController& c = car(true, {0, 5, 0}, false);
    c.object().addComponent<Vel_CarUserControl>();
    devices.inject(engine::KeyEvent{"W", true});
    devices.inject(engine::GamepadAxisEvent{engine::GamepadAxis::LeftX, -0.8f});
    // Thirty steps give the held key time to bring the throttle to exactly 1 and the stick time to
    // turn the wheels more than 20 degrees to the left.
    steps(30);
    EXPECT_FLOAT_EQ(c.AccelInput, 1);
    EXPECT_LT(c.steerAngle, -20);
    // The key is let go before the pedal is pressed, and a single step must then show full brake
    // and no throttle left over from the key.
    devices.inject(engine::KeyEvent{"W", false});
    engine::virtualAxes().set("Vertical", -1);  // the brake pedal held
    steps(1);
    EXPECT_FLOAT_EQ(c.AccelInput, 0);
    EXPECT_FLOAT_EQ(c.BrakeInput, 1);
}

// The shift keys of the input bindings ("E" up, "Q" down): one shift per press.
TEST_F(DrivingInput, ManualShiftKeysShiftOncePerPress) {
    engine::InputSystem devices(engine);
    Vel_CarController& c = car(true, {0, 5, 0}, false);
    c.object().addComponent<Vel_CarUserControl>();
    steps(1);
    c.manual = true;
    devices.inject(engine::KeyEvent{"E", true});
    // Five steps with the key down would reach gear 5 if holding repeated the shift; one press
    // goes from gear 0 to 1 and clears canShift.
    steps(5);
    EXPECT_EQ(c.currentGear, 1) << "held, it shifts once";
    EXPECT_FALSE(c.canShift);
    devices.inject(engine::KeyEvent{"E", false});
    // The release needs a step of its own. canShift is set again only when a step sees the key up,
    // so a press injected without it would still count as the same hold.
    steps(1);
    EXPECT_TRUE(c.canShift);
    devices.inject(engine::KeyEvent{"E", true});
    steps(1);
    EXPECT_EQ(c.currentGear, 2);
    // E is released and stepped first, so that the shoulder button starts a new press and takes
    // the gear from 2 back to 1.
    devices.inject(engine::KeyEvent{"E", false});
    steps(1);
    devices.inject(engine::KeyEvent{"JoystickButton4", true});
    steps(1);
    EXPECT_EQ(c.currentGear, 1) << "the left shoulder button shifts down";
}

// The first three fields are the settings applied before the rig starts; the other five say which
// controls must then be active.
struct RigCase {
    int steeringType;
    bool useMobileController;
    bool manual;
    bool tilt, joystick, wheel, shiftButtons, pedals;
};

class ControlRig : public VehicleFixture, public ::testing::WithParamInterface<RigCase> {
protected:
    void TearDown() override {
        Pax_Preferences::inputData()->useMobileController = true;
        Pax_Preferences::playableVehicles()->manual = false;
    }
    // Creates the control as a child of rig, so rig must be set before the first call.
    engine::SceneObject& control(const char* name) { return scene.createObject(name, rig); }
    engine::SceneObject* rig = nullptr;
};

// Left and right always show; the chosen tilt, joystick or wheel shows beside them.
TEST_P(ControlRig, ShowsTheChosenSteeringAndTheShiftButtonsOfManualCars) {
    const RigCase& p = GetParam();
    Pax_Preferences::SetMobileSteeringType(p.steeringType);
    Pax_Preferences::inputData()->useMobileController = p.useMobileController;
    Pax_Preferences::playableVehicles()->manual = p.manual;
    rig = &scene.createObject("Mobile Controller");
    // A component added to an active object starts at once, when its control pointers would still
    // be null. The rig therefore stays inactive until they are all filled, and activating it
    // applies the settings.
    rig->setActive(false);
    auto& m = rig->addComponent<Vel_MobileController>();
    m.turnLeftButton = &control("Left");
    m.turnRightButton = &control("Right");
    m.tiltInput = &control("Tilt");
    m.steeringJoystick = &control("Joystick");
    m.steeringWheel = &control("Wheel");
    m.shiftUpButton = &control("Shift Up");
    m.shiftDownButton = &control("Shift Down");
    // The pedal is assigned to no field of the controller, so the rig can reach it only as one of
    // its children.
    engine::SceneObject& pedal = control("Pedal");
    rig->setActive(true);
    EXPECT_TRUE(m.turnLeftButton->activeSelf());
    EXPECT_TRUE(m.turnRightButton->activeSelf());
    EXPECT_EQ(m.tiltInput->activeSelf(), p.tilt);
    EXPECT_EQ(m.steeringJoystick->activeSelf(), p.joystick);
    EXPECT_EQ(m.steeringWheel->activeSelf(), p.wheel);
    EXPECT_EQ(m.shiftUpButton->activeSelf(), p.shiftButtons);
    EXPECT_EQ(m.shiftDownButton->activeSelf(), p.shiftButtons);
    EXPECT_EQ(pedal.activeSelf(), p.pedals);
}

// Type 9 is outside the known range and must show none of the three steering controls. The last
// row turns the on-screen controls off: the pedal goes, but tilt keeps its own active flag because
// type 1 is still chosen.
INSTANTIATE_TEST_SUITE_P(Settings, ControlRig,
                         ::testing::Values(RigCase{0, true, false, false, false, false, false, true},
                                           RigCase{1, true, false, true, false, false, false, true},
                                           RigCase{2, true, true, false, true, false, true, true},
                                           RigCase{3, true, false, false, false, true, false, true},
                                           RigCase{9, true, false, false, false, false, false, true},
                                           RigCase{1, false, false, true, false, false, false, false}));

}  // namespace
}  // namespace vehicletest
