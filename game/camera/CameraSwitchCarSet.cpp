/*
 * Switches a car between its main, front and look-back views by turning scene objects on and off.
 * SetFrontCamera notes in NumberCamera what was showing and DisableFrontCamera reads it back,
 * while BtnClickNumber tells SetCamerSwitch which of the two comes next. SecSwitchForTest is a
 * separate toggle that uses neither number and is held off by ClickNumber until TimeWith clears
 * it.
 */
#include "game/camera/CameraSwitchCarSet.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"

LANEWAY_COMPONENT(CameraSwitchCarSet) {
    using M = CameraSwitchCarSet;
    t.field("AsliCamera", &M::AsliCamera);
    t.field("FrontCamera", &M::FrontCamera);
    t.field("BackCamera", &M::BackCamera);
    t.field("NumberCamera", &M::NumberCamera);
    t.field("BtnClickNumber", &M::BtnClickNumber);
    t.field("ClickNumber", &M::ClickNumber);
    t.operation("SetCamerSwitch", &M::SetCamerSwitch);
    t.operation("SetFrontCamera", &M::SetFrontCamera);
    t.operation("DisableFrontCamera", &M::DisableFrontCamera);
    t.operation("SecSwitchForTest", &M::SecSwitchForTest);
    t.operation("TimeWith", &M::TimeWith);
}

namespace {
void setActive(engine::SceneObject* object, bool active) {
    if (object) object->setActive(active);
}
bool isActive(const engine::SceneObject* object) { return object && object->activeSelf(); }
}  // namespace

// The main view is switched through the parent of AsliCamera, so that camera must sit directly
// under its rig. Without a camera the result is null, which setActive and isActive accept.
engine::SceneObject* CameraSwitchCarSet::mainViewRig() const { return AsliCamera ? AsliCamera->parent() : nullptr; }

void CameraSwitchCarSet::SetCamerSwitch() {
    if (BtnClickNumber != 0) DisableFrontCamera();
    else SetFrontCamera();
}

void CameraSwitchCarSet::SetFrontCamera() {
    // Both states are read before any view changes, or the note would describe the new view. 1
    // stands for the main view, 2 for the look-back and 3 for a front view already on.
    const bool front = isActive(FrontCamera.get());
    const bool back = isActive(BackCamera.get());
    if (!front && !back) NumberCamera = 1;
    else if (back && !front) NumberCamera = 2;
    else if (front && !back) NumberCamera = 3;
    setActive(FrontCamera.get(), true);
    setActive(mainViewRig(), false);
    setActive(BackCamera.get(), false);
    BtnClickNumber = 1;
}

void CameraSwitchCarSet::DisableFrontCamera() {
    if (NumberCamera == 1) {
        setActive(mainViewRig(), true);
        setActive(BackCamera.get(), false);
        setActive(FrontCamera.get(), false);
    } else if (NumberCamera == 2) {
        setActive(BackCamera.get(), true);
        setActive(mainViewRig(), false);
        setActive(FrontCamera.get(), false);
    }
    BtnClickNumber = 0;
}

// A second press inside the pause only stretches it, so a double tap toggles once.
void CameraSwitchCarSet::SecSwitchForTest() {
    if (ClickNumber != 0) {
        schedule("TimeWith", kDebounceExtendSeconds);
        return;
    }
    schedule("TimeWith", kDebounceSeconds);
    engine::SceneObject* rig = mainViewRig();
    // The rig and the front view swap: a showing rig gives way to the front view, and a hidden one
    // comes back, also from the look-back.
    const bool mainShowing = isActive(rig);
    setActive(FrontCamera.get(), mainShowing);
    setActive(rig, !mainShowing);
    setActive(BackCamera.get(), false);
    ClickNumber = 1;
}

void CameraSwitchCarSet::TimeWith() { ClickNumber = 0; }
