/*
 * Turns one key press into getting in or out, going by whether the walking character is active.
 */
#include "game/camera/DriverSwitchKey.h"

#include "engine/core/FieldCodec.h"
#include "engine/input/InputSystem.h"
#include "game/camera/CameraSwitchController.h"

LANEWAY_COMPONENT(DriverSwitchKey) {
    t.field("key", &DriverSwitchKey::key);
    t.field("switching", &DriverSwitchKey::switching);
}

void DriverSwitchKey::onUpdate() {
    if (!switching || key.empty() || !engine::input().keyDown(key)) return;
    // rideInCar deactivates the character, so an inactive or unset one counts as driving.
    const bool walking = switching->PlayerCharacter && switching->PlayerCharacter->activeInHierarchy();
    if (!walking) switching->BtnSetPlayerCamera();
    else if (switching->ToCarUi && switching->ToCarUi->activeSelf()) switching->BtnSetDriveCamera();
}
