// The typed hand-overs from a car's parts to the free-drive side and the scene controls: each is
// optional, so a scene without the other side keeps the part working on its own.
#include "VehicleFixture.h"
#include "engine/core/Scene.h"
#include "game/camera/Vel_CarCamera.h"
#include "game/common/DriverSwitching.h"
#include "game/common/LookBackControl.h"
#include "game/vehicle/ButtonController.h"
#include "game/vehicle/Vel_MobileController.h"

namespace vehicletest {
namespace {

// Stands in for the free-drive camera switching.
class DriverSwitchingDouble : public engine::Component, public DriverSwitching, public LookBackControl {
public:
    // These stay null until the matching hand-over arrives, so a test can tell which object was
    // passed and whether the call came at all.
    engine::SceneObject* rig = nullptr;
    engine::SceneObject* chase = nullptr;
    engine::SceneObject* controls = nullptr;
    int presses = 0;
    int releases = 0;
    void adoptCarCameraRig(engine::SceneObject& r, engine::SceneObject* c) override {
        rig = &r;
        chase = c;
    }
    void adoptDrivingControls(engine::SceneObject& c) override { controls = &c; }
    void lookBackPressed() override { ++presses; }
    void lookBackReleased() override { ++releases; }
};

class HandOver : public VehicleFixture {
protected:
    // The name makes the fixture's scene a free-drive scene.
    HandOver() : VehicleFixture("FreeDrive1") {}

    DriverSwitchingDouble& switching() { return scene.createObject("CameraSwitchController").addComponent<DriverSwitchingDouble>(); }

    // A rig with its chase camera, created at once like a car template's.
    engine::SceneObject& cameraRig() {
        engine::SceneObject& rig = scene.createObject("Vehicle Camera Rig");
        // Kept inactive until the chase camera is a child and the component is added. Activating
        // it then starts the component with the rig complete, and the hand-over happens within
        // that call.
        rig.setActive(false);
        scene.createObject("Chase Camera", &rig);
        rig.addComponent<Vel_CarCamera>();
        rig.setActive(true);
        return rig;
    }
};

// The driver switching must exist before the rig, which looks for it on activation. No step runs
// in between: the rig is already handed over and switched off when cameraRig() returns.
TEST_F(HandOver, TheCameraRigGoesToTheDriverSwitchingAndWaits) {
    DriverSwitchingDouble& s = switching();
    engine::SceneObject& rig = cameraRig();
    EXPECT_EQ(s.rig, &rig);
    EXPECT_EQ(s.chase, rig.child(0));
    EXPECT_FALSE(rig.activeSelf());
    EXPECT_EQ(rig.getComponent<Vel_CarCamera>()->CameraSwitchControllerScr.get(), &s);
}

TEST_F(HandOver, WithoutADriverSwitchingTheRigStaysTheScenesCamera) {
    engine::SceneObject& rig = cameraRig();
    EXPECT_TRUE(rig.activeSelf());
    EXPECT_FALSE(rig.getComponent<Vel_CarCamera>()->CameraSwitchControllerScr);
}

TEST_F(HandOver, TheDrivingControlsGoToTheDriverSwitchingWhenThereIsOne) {
    DriverSwitchingDouble& s = switching();
    engine::SceneObject& controls = scene.createObject("Mobile Controller");
    // Adding the component to an active object hands the controls over at once, so the driver
    // switching is created first.
    controls.addComponent<Vel_MobileController>();
    EXPECT_EQ(s.controls, &controls);

    engine::Scene& other = engine.createEmptyScene("FreeDrive2");
    engine::SceneObject& alone = other.createObject("Mobile Controller");
    EXPECT_FALSE(alone.addComponent<Vel_MobileController>().CameraSwitchControllerScr);
}

TEST_F(HandOver, TheLookBackButtonHoldsTheScenesLookBackControl) {
    auto& button = scene.createObject("Look Back Button").addComponent<ButtonController>();
    // The control is created after the button on purpose: the button looks for it in its first
    // step, so the order of creation does not matter.
    DriverSwitchingDouble& s = switching();
    steps(1);
    button.onPointerDown({});
    button.onPointerUp({});
    EXPECT_EQ(s.presses, 1);
    EXPECT_EQ(s.releases, 1);

    scene.destroy(s.object());
    // The destruction takes effect during this step, after which the button's reference reads as
    // empty.
    steps(1);
    button.onPointerDown({});  // the control went away: the button does nothing
    EXPECT_FALSE(button.lookBack);
}

TEST_F(HandOver, ALookBackButtonWithoutAControlDoesNothing) {
    auto& button = scene.createObject("Look Back Button").addComponent<ButtonController>();
    steps(1);
    EXPECT_FALSE(button.lookBack);
    // With no control to call, the test passes if both handlers simply return.
    button.onPointerDown({});
    button.onPointerUp({});
}

}  // namespace
}  // namespace vehicletest
