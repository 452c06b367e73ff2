#include "game/vehicle/ButtonController.h"

#include "engine/core/FieldCodec.h"
#include "game/vehicle/RegisteredAccess.h"
#include "game/vehicle/SceneKinds.h"

LANEWAY_COMPONENT(ButtonController) {}

void ButtonController::onStart() {
    freeDrive_ = launchedFreeDrive();
    if (freeDrive_) {
        SceneManagerFreeDriveScr = findComponentNamed(scene(), "SceneManagerFreeDrive");
        CameraSwitchControllerScr = findComponentNamed(scene(), "CameraSwitchController");
    } else {
        SenceManagerNewScr = findComponentNamed(scene(), "SenceManagerNew");
    }
}

void ButtonController::onPointerDown(const engine::PointerEvent&) {
    if (freeDrive_) call(CameraSwitchControllerScr, "SwitchCityCamreaCarShowBack");
    else call(SenceManagerNewScr, "CameraBackEnable");
}

void ButtonController::onPointerUp(const engine::PointerEvent&) {
    if (freeDrive_) call(CameraSwitchControllerScr, "CloseBackCamera");
    else call(SenceManagerNewScr, "CameraBackDisable");
}

// Nothing happens in a scene without the camera switching or the scene flow.
void ButtonController::call(const engine::Ref<engine::Component>& target, const char* operation) {
    if (!target) return;
    try {
        callOperation(*target, operation);
    } catch (const std::exception&) {
        // A scene flow without the rear view keeps the button harmless.
    }
}
