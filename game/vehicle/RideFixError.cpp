/*
 * Makes a button usable after a delay and unusable again when it is hidden. onEnable only starts
 * the delay, so the first showing relies on the button being authored unusable.
 */
#include "game/vehicle/RideFixError.h"

#include "engine/core/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The delayed call names its method by this string, so it must match the one in onEnable.
LANEWAY_COMPONENT(RideFixError) { t.operation("EnabBtnRide", &RideFixError::EnabBtnRide); }

void RideFixError::onEnable() { schedule("EnabBtnRide", kDelay); }

void RideFixError::onDisable() { setUsable(false); }

void RideFixError::EnabBtnRide() { setUsable(true); }

void RideFixError::setUsable(bool usable) {
    if (object().childCount() > 0) object().child(0)->setActive(usable);
    if (auto* image = object().getComponent<engine::Image>()) image->setEnabled(usable);
    if (auto* button = object().getComponent<engine::Button>()) button->setEnabled(usable);
}
