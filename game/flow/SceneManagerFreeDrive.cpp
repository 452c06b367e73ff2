/*
 * Runs the pause window, scene changes and camera views of a free drive. Three views take part:
 * the main camera, an alternative one and a rear one. The main view is switched through its Camera
 * component, the other two by activating their objects. VazihatCamera remembers which view the
 * rear one replaced, 1 for the main camera and 2 for the alternative, so that the next press can
 * bring it back. References that are still empty are filled by lookUpCameras when a camera
 * operation needs them.
 */
#include "game/flow/SceneManagerFreeDrive.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/common/MenuObjects.h"

LANEWAY_COMPONENT(SceneManagerFreeDrive) {
    using M = SceneManagerFreeDrive;
    t.field("CameraAsli", &M::CameraAsli);
    t.field("CameraSwithObj", &M::CameraSwithObj);
    t.field("CameraBackObj", &M::CameraBackObj);
    t.field("pauseWindow", &M::pauseWindow);
    t.field("VazihatCamera", &M::VazihatCamera);
    t.operation("RestartGame", &M::RestartGame);
    t.operation("HomeGame", &M::HomeGame);
    t.operation("StopGame", &M::StopGame);
    t.operation("ContineuGame", &M::ContineuGame);
    t.operation("CameraSwith", &M::CameraSwith);
    t.operation("baeAzOneSanie", &M::baeAzOneSanie);
    t.operation("CameraBackEnableAndDisableFreeDrive", &M::CameraBackEnableAndDisableFreeDrive);
}

namespace {
void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}
bool active(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
}  // namespace

void SceneManagerFreeDrive::RestartGame() {
    // Forgets the remembered view; 0 leads back to the main camera, as any value but 2 does.
    VazihatCamera = 0;
    engine().loadScene(scene().name());
}

void SceneManagerFreeDrive::HomeGame() { engine().loadScene("StartGame"); }

void SceneManagerFreeDrive::StopGame() {
    menu::show(pauseWindow);
    // A time scale of 0 holds the drive still while the window is up; ContineuGame must set it
    // back to 1.
    engine().time().setTimeScale(0);
}

void SceneManagerFreeDrive::ContineuGame() {
    menu::hide(pauseWindow);
    engine().time().setTimeScale(1);
}

// Each view missing is looked up again: the rig's first child, the player car's first and second child.
void SceneManagerFreeDrive::lookUpCameras() {
    // Only empty references are filled, so a view that is already set is kept. The child counts
    // are checked first because a rig or car may have fewer children than the views need.
    if (!CameraAsli)
        if (engine::SceneObject* rig = scene().find("Vehicle Camera Rig"); rig && rig->childCount() > 0) CameraAsli = rig->child(0);
    engine::SceneObject* player = scene().findWithTag("Player");
    if (!player) return;
    if (!CameraSwithObj && player->childCount() > 0) CameraSwithObj = player->child(0);
    if (!CameraBackObj && player->childCount() > 1) CameraBackObj = player->child(1);
}

// A missing object or a missing Camera component counts as off.
bool SceneManagerFreeDrive::mainCameraEnabled() const {
    const engine::Camera* camera = CameraAsli ? CameraAsli->getComponent<engine::Camera>() : nullptr;
    return camera && camera->enabled();
}

// Switches the component and leaves the object active, so its children, which baeAzOneSanie turns
// on, are not switched off with the view.
void SceneManagerFreeDrive::enableMainCamera(bool enabled) {
    if (!CameraAsli) return;
    if (auto* camera = CameraAsli->getComponent<engine::Camera>()) camera->setEnabled(enabled);
}

void SceneManagerFreeDrive::CameraSwith() {
    try {
        if (!CameraSwithObj || !CameraAsli) lookUpCameras();
        // Both views are needed: switching with one missing could turn off the current view with
        // nothing to replace it.
        if (!CameraSwithObj || !CameraAsli) return;
        // The alternative object's own state decides, and the main camera gets the opposite. If
        // the object is inactive, it is activated and the main camera disabled; the next press
        // reverses both.
        const bool alternative = !active(CameraSwithObj);
        setActive(CameraSwithObj, alternative);
        enableMainCamera(!alternative);
    } catch (const std::exception&) {
        // A view missing from the car leaves the current one showing.
    }
}

void SceneManagerFreeDrive::baeAzOneSanie() {
    try {
        if (!CameraAsli) lookUpCameras();
        if (!CameraAsli) return;
        // Turns on the second and third children where they exist; the first is left as it is.
        if (CameraAsli->childCount() > 1) CameraAsli->child(1)->setActive(true);
        if (CameraAsli->childCount() > 2) CameraAsli->child(2)->setActive(true);
    } catch (const std::exception&) {
        // As above.
    }
}

void SceneManagerFreeDrive::CameraBackEnableAndDisableFreeDrive() {
    if (!CameraAsli || !CameraSwithObj || !CameraBackObj) lookUpCameras();
    // Both states are read before anything is switched, because the lines below change them.
    const bool mainOn = mainCameraEnabled();
    const bool alternativeOn = active(CameraSwithObj);
    // The main camera is tested first, so if both views are on, 1 is remembered and the main
    // camera comes back.
    if (mainOn) VazihatCamera = 1;
    else if (alternativeOn) VazihatCamera = 2;
    if (mainOn || alternativeOn) {
        setActive(CameraSwithObj, false);
        enableMainCamera(false);
        setActive(CameraBackObj, true);
        return;
    }
    // Reached when neither front view is on, which is how a second press finds them. With
    // VazihatCamera at 2 the alternative view returns; with 1 or 0 the main camera does.
    if (VazihatCamera == 2) setActive(CameraSwithObj, true);
    else enableMainCamera(true);
    setActive(CameraBackObj, false);
}
