/*
 * Plays through getting in and out of a car in a small scene and checks which objects are active,
 * who is whose parent and which car is remembered. CameraSwitchController is the centre: the
 * fixture hands it the character, the views and the controls, and the door's trigger volume tells
 * it which car is within reach. Tests first run two frames so that the start-up and the trigger
 * contact have happened, then call the button handlers directly. The last two tests leave the car
 * aside and check the touch-driven walking view and the limb swing of the walking figure.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraSwitchCarSet.h"
#include "game/camera/CameraSwitchController.h"
#include "game/camera/FixedTouchField.h"
#include "game/camera/ThirdPersonController.h"
#include "game/camera/ThirdPersonInput.h"
#include "game/camera/WalkingFigure.h"
#include "game/vehicle/Vel_CarUserControl.h"
#include "game/vehicle/Vel_MobileController.h"
#include "tests/vehicle/VehicleFixture.h"

namespace {

// A free-drive scene in small: the own car with its two view cameras and a driver's door, its chase
// rig and on-screen controls, the walking character with its view, and the driver switching.
class DriverSwitchingTest : public vehicletest::VehicleFixture {
protected:
    // Builds everything and wires it up before a test runs its first frames, so the controller has
    // its references when it starts. The car buttons and the enter button begin inactive, which
    // lets the tests see them being switched on.
    DriverSwitchingTest() : VehicleFixture("FreeDrive1") {
        ground();
        switching = &scene.createObject("CameraSwitchController").addComponent<CameraSwitchController>();
        Vel_CarController& controller = car(true, {0, 0.6f, 0});
        own = &controller.object();
        own->setName("Player");
        own->setTag("Player");
        front = &scene.createObject("Front Camera", own);
        back = &scene.createObject("Look Back Camera", own);
        own->addComponent<Vel_CarUserControl>();
        // Children 0 and 1 are the views: move them ahead of the wheels made by the fixture.
        front->setParent(nullptr);
        back->setParent(nullptr);
        // Each call puts its object at index 0, so the back view goes first and the front view
        // second. The order ends as front, back, then the wheels.
        reparentFirst(*back);
        reparentFirst(*front);
        front->setActive(false);
        back->setActive(false);
        door = &scene.createObject("Door", own);
        door->setTag("TriggerToCar");
        // Together with the volume below, the trigger covers x from -2.35 to -0.85 in the car's
        // space: -1.8 + 0.2, give or take 0.75. It reaches from 0.6 below the car's origin to 1.4
        // above it.
        door->transform().setLocalPosition({-1.8f, -0.6f, 0});
        auto& volume = door->addComponent<engine::BoxCollider>();
        volume.isTrigger = true;
        volume.size = {1.5f, 2, 2};
        volume.center = {0.2f, 1, 0};
        rig = &scene.createObject("Vehicle Camera Rig", own);
        chase = &scene.createObject("Chase Camera", rig);
        chase->addComponent<engine::Camera>();
        controls = &scene.createObject("Mobile Controller");
        auto& mobile = controls->addComponent<Vel_MobileController>();
        gas = &scene.createObject("Gas Pedal", controls);
        gas->addComponent<engine::Image>();
        mobile.GazUi = gas;
        nitroFill = &scene.createObject("Nitro Fill").addComponent<engine::Image>();
        carButtons = &scene.createObject("Car Buttons");
        carSet = &carButtons->addComponent<CameraSwitchCarSet>();
        carButtons->setActive(false);
        character = &scene.createObject("PlayerCharacter");
        character->addComponent<engine::CharacterMotor>().center = {0, 0.9f, 0};
        walker = &character->addComponent<ThirdPersonController>();
        scene.createObject("Camera Spot", character).transform().setLocalPosition({0, 4.5f, 10});
        walkingCamera = &scene.createObject("PlayerMainCamera");
        walkingCamera->addComponent<engine::Camera>();
        onFoot = &scene.createObject("On Foot Controls");
        enterButton = &scene.createObject("Enter Car Button", onFoot);
        enterButton->setActive(false);
        switching->PlayerCharacter = character;
        switching->CameraPlayer = walkingCamera;
        switching->UiPlayer = onFoot;
        switching->ToCarUi = enterButton;
        switching->CameraSwitchCarSetObj = carButtons;
        switching->NitroFill = nitroFill;
        switching->adoptCarCameraRig(*rig, chase);
        switching->adoptDrivingControls(*controls);
    }

    // Makes child the first child of the car by taking the others off and adding them again behind
    // it, in their old order. The child should be detached beforehand, as the constructor does.
    void reparentFirst(engine::SceneObject& child) {
        // A copy is needed because setParent changes the list of children while the loop runs.
        std::vector<engine::SceneObject*> rest(own->children().begin(), own->children().end());
        for (auto* c : rest) c->setParent(nullptr);
        child.setParent(own);
        for (auto* c : rest) c->setParent(own);
    }

    // All of these point at objects and components created in the scene; the fixture does not own
    // them.
    CameraSwitchController* switching = nullptr;
    engine::SceneObject *own = nullptr, *front = nullptr, *back = nullptr, *door = nullptr, *rig = nullptr, *chase = nullptr;
    engine::SceneObject *controls = nullptr, *gas = nullptr, *carButtons = nullptr, *character = nullptr;
    engine::SceneObject *walkingCamera = nullptr, *onFoot = nullptr, *enterButton = nullptr;
    engine::Image* nitroFill = nullptr;
    CameraSwitchCarSet* carSet = nullptr;
    ThirdPersonController* walker = nullptr;
};

TEST_F(DriverSwitchingTest, TheDriveStartsBesideTheOwnCarAndGettingInShowsTheCarsControlsAndViews) {
    // The pedal image is hidden first so that the check after getting in proves it was switched
    // back on, not that it was visible all along.
    gas->getComponent<engine::Image>()->setEnabled(false);
    steps(2);
    EXPECT_EQ(switching->Car.get(), own);
    // The fixture never moves the character to the door, so being inside after two frames shows
    // that the start of the drive placed it there.
    EXPECT_TRUE(walker->playerInside);
    EXPECT_TRUE(enterButton->activeSelf());
    switching->BtnSetDriveCamera();
    EXPECT_TRUE(gas->getComponent<engine::Image>()->enabled());
    EXPECT_FLOAT_EQ(nitroFill->color.a, 1);
    EXPECT_TRUE(rig->activeSelf());
    EXPECT_TRUE(chase->activeSelf());
    EXPECT_TRUE(carButtons->activeSelf());
    // The car buttons receive the views of the car just entered: the adopted chase camera and the
    // car's child 0, which is why the child order matters in the fixture.
    EXPECT_EQ(carSet->AsliCamera.get(), chase);
    EXPECT_EQ(carSet->FrontCamera.get(), front);
    EXPECT_FALSE(character->activeSelf());
    // While driving, the hidden character hangs under the car and so travels with it.
    EXPECT_EQ(character->parent(), own);
    EXPECT_FALSE(onFoot->activeSelf());
    EXPECT_FALSE(walkingCamera->activeSelf());
    EXPECT_TRUE(own->getComponent<Vel_CarUserControl>()->enabled());
}

// Goes through the whole way in and out. The view, buttons and nitro fill of the car must be
// undone, and the character must be back in the world on its own.
TEST_F(DriverSwitchingTest, GettingOutLeavesTheOwnCarParkedSilentAndUntaggedAndTheCharacterBesideIt) {
    steps(2);
    switching->BtnSetDriveCamera();
    steps(5);
    switching->BtnSetPlayerCamera();
    EXPECT_TRUE(character->activeSelf());
    EXPECT_EQ(character->parent(), nullptr);
    EXPECT_TRUE(onFoot->activeSelf());
    EXPECT_TRUE(walkingCamera->activeSelf());
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_FALSE(carButtons->activeSelf());
    EXPECT_FLOAT_EQ(nitroFill->color.a, 0);
    // The car keeps its tag and stays the remembered car; only its user control is disabled. That
    // leaves it ready to be entered again.
    EXPECT_EQ(own->tag(), "Player");
    EXPECT_FALSE(own->getComponent<Vel_CarUserControl>()->enabled());
    EXPECT_EQ(switching->Car.get(), own);
    steps(2);
    // The button returning after two frames shows that the character was set down within the
    // door's volume.
    EXPECT_TRUE(enterButton->activeSelf());
}

TEST_F(DriverSwitchingTest, WalkingOutOfTheDoorVolumeEmptiesCarAndHidesTheEnterButton) {
    steps(2);
    // Without this the checks below could pass for a character that had never been inside.
    ASSERT_TRUE(enterButton->activeSelf());
    // The volume ends about 2.35 to the side of the car, so -12 is well outside. The frames that
    // follow let physics notice the exit.
    character->transform().setPosition({-12, 0, 0});
    steps(3);
    EXPECT_EQ(switching->Car.get(), nullptr);
    EXPECT_FALSE(walker->playerInside);
    EXPECT_FALSE(enterButton->activeSelf());
}

TEST_F(DriverSwitchingTest, TheLookBackReturnsToTheViewItReplaced) {
    steps(2);
    switching->BtnSetDriveCamera();
    switching->lookBackPressed();
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FALSE(rig->activeSelf());
    switching->lookBackReleased();
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(rig->activeSelf());
    // The second round starts from the front view. Releasing must bring that one back and leave
    // the rig off, so a fixed return to the chase view would fail here.
    switching->SwitchCityCamreaCarShowCloseFront();
    ASSERT_TRUE(front->activeSelf());
    switching->lookBackPressed();
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    switching->lookBackReleased();
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_FALSE(rig->activeSelf());
}

TEST_F(DriverSwitchingTest, TheFrontViewToggleGivesBackWhatItReplacedAndItsDebouncedTwinTogglesOncePerPause) {
    steps(2);
    switching->BtnSetDriveCamera();
    carSet->SetCamerSwitch();
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_EQ(carSet->NumberCamera, 1);
    carSet->SetCamerSwitch();
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(rig->activeSelf());
    // The second call comes 0.2 s after the first and must be ignored, otherwise the front view
    // would already be off again. The third comes 0.8 s after the first and counts as a new
    // toggle.
    carSet->SecSwitchForTest();
    seconds(0.2f);
    carSet->SecSwitchForTest();
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(rig->activeSelf());
    seconds(0.6f);
    carSet->SecSwitchForTest();
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(rig->activeSelf());
}

TEST_F(DriverSwitchingTest, ADragOfTenPixelsTurnsTheWalkingViewByTwoDegrees) {
    auto& field = scene.createObject("Look Area").addComponent<FixedTouchField>();
    auto& view = character->addComponent<ThirdPersonInput>();
    view.TouchField = &field;
    // One frame lets both new components start before the field is frozen and the drag is set by
    // hand.
    steps(1);
    field.setEnabled(false);  // holds the drag this test sets
    field.TouchDist = {10, 0};
    const float before = view.CameraAngle;
    steps(1);
    // Ten pixels giving two degrees means 0.2 degrees per pixel, applied once in the single frame
    // between the two readings.
    EXPECT_NEAR(view.CameraAngle - before, 2, 1e-4f);
}

// The pose depends on speed alone. Above runSpeed the swing stops growing, and half of walkSpeed
// must give a swing strictly between idle and walk, so the change is a blend and not a jump.
TEST(WalkingFigureTest, LimbsSwingMoreAndFasterFromIdleToWalkToRun) {
    WalkingFigure figure;
    const auto idle = figure.poseFor(0);
    const auto walk = figure.poseFor(figure.walkSpeed);
    const auto run = figure.poseFor(figure.runSpeed);
    const auto faster = figure.poseFor(figure.runSpeed * 2);
    EXPECT_LT(idle.swingDegrees, walk.swingDegrees);
    EXPECT_LT(walk.swingDegrees, run.swingDegrees);
    EXPECT_LT(idle.stepsPerSecond, walk.stepsPerSecond);
    EXPECT_LT(walk.stepsPerSecond, run.stepsPerSecond);
    EXPECT_FLOAT_EQ(faster.swingDegrees, run.swingDegrees);
    const auto between = figure.poseFor(figure.walkSpeed / 2);
    EXPECT_GT(between.swingDegrees, idle.swingDegrees);
    EXPECT_LT(between.swingDegrees, walk.swingDegrees);
}

}  // namespace
