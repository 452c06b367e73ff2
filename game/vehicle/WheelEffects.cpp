/*
 * Registers WheelEffects with its base type and makes its two flag-setting sound operations
 * callable by name.
 */
#include "game/vehicle/WheelEffects.h"

#include "engine/core/FieldCodec.h"

LANEWAY_COMPONENT(WheelEffects) {
    t.inherits<Vel_WheelEffects>();
    t.operation("PlayAudio", &WheelEffects::PlayAudio);
    t.operation("StopAudio", &WheelEffects::StopAudio);
}
