/*
 * Decides which on-screen driving controls can be seen. In a free-drive scene onCreate hands the
 * rig over and blanks the images of the driving buttons; every enable then runs EnableControlRig,
 * which switches the children together and afterwards corrects single controls by steering
 * setting, gearbox and kind of scene. Controls are hidden in two separate ways, by image and by
 * active state, and undoing one leaves the other in force.
 */
#include "game/vehicle/Vel_MobileController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/common/SceneKinds.h"
#include "game/persistence/OnScreenControls.h"

LANEWAY_COMPONENT(Vel_MobileController) {
    using M = Vel_MobileController;
    t.field("turnLeftButton", &M::turnLeftButton);
    t.field("turnRightButton", &M::turnRightButton);
    t.field("steeringJoystick", &M::steeringJoystick);
    t.field("tiltInput", &M::tiltInput);
    t.field("steeringWheel", &M::steeringWheel);
    t.field("shiftUpButton", &M::shiftUpButton);
    t.field("shiftDownButton", &M::shiftDownButton);
    t.field("ImagePause", &M::ImagePause);
    t.field("GazUi", &M::GazUi);
    t.field("BarkeUi", &M::BarkeUi);
    t.field("NitroUI", &M::NitroUI);
    t.field("LeftUI", &M::LeftUI);
    t.field("RightUI", &M::RightUI);
    t.operation("EnableControlRig", &M::EnableControlRig);
}

namespace {
void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

// Only the image component goes off; the object stays active, so EnableControlRig switching
// objects on does not bring the picture back.
void disableImage(engine::SceneObject* object) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>()) image->setEnabled(false);
}
}  // namespace

void Vel_MobileController::onCreate() {
    if (!isFreeDriveScene(scene().name())) return;
    CameraSwitchControllerScr = DriverSwitching::find(scene());
    if (CameraSwitchControllerScr) CameraSwitchControllerScr->adoptDrivingControls(object());
    for (auto* button : {GazUi.get(), BarkeUi.get(), NitroUI.get(), LeftUI.get(), RightUI.get()}) hideDrivingButton(button);
}

void Vel_MobileController::hideDrivingButton(engine::SceneObject* button) {
    if (!button) return;
    disableImage(button);
    // Of the children, only the first has its image blanked; images on further children or deeper
    // down are left alone.
    if (button->childCount() > 0) disableImage(button->child(0));
}

void Vel_MobileController::onStart() {
    if (isFreeDriveScene(scene().name())) setActive(ImagePause, false);
}

void Vel_MobileController::onEnable() {
    EnableControlRig(onscreen::controlsOn());
}

// The left and right buttons always show; the tilt, joystick or wheel shows beside them when chosen.
void Vel_MobileController::EnableControlRig(bool enabled) {
    // This has to come first: it also switches on direct children that the steps below must turn
    // off again, such as a steering control that was not chosen.
    for (engine::SceneObject* child : object().children()) child->setActive(enabled);
    for (auto* control : {&steeringJoystick, &turnLeftButton, &turnRightButton, &tiltInput, &steeringWheel})
        setActive(*control, false);
    setActive(turnLeftButton, true);
    setActive(turnRightButton, true);
    // A value outside 1 to 3 leaves just the left and right buttons: 2 adds the joystick, 0 adds
    // nothing.
    switch (Pax_Preferences::GetMobileSteeringType()) {
        case 1: setActive(tiltInput, true); break;
        case 2: setActive(steeringJoystick, true); break;
        case 3: setActive(steeringWheel, true); break;
        default: break;
    }
    auto vehicles = Pax_Preferences::playableVehicles();
    // Absent vehicle data counts as not manual, so both shift buttons go off.
    const bool manual = vehicles && vehicles->manual;
    setActive(shiftUpButton, manual);
    setActive(shiftDownButton, manual);
    // Free drive has a pause button of its own, also when the rig shows again as the player gets in.
    if (isFreeDriveScene(scene().name())) setActive(ImagePause, false);
    if (isRaceScene(scene().name())) hideRaceHudButtons();
}

// A race's HUD has its own pause, camera and look-back buttons (they work with a mouse too): one
// set on screen, not two.
void Vel_MobileController::hideRaceHudButtons() {
    setActive(ImagePause, false);
    // These names must match the objects in the rig; one that is not found is passed over.
    for (const char* name : {"Camera Switch Button", "Look Back Button"})
        if (engine::SceneObject* button = object().findChild(name)) button->setActive(false);
}
