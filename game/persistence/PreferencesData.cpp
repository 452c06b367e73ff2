/*
 * Describes the stored colour values to the field codec, one field per component and painted part,
 * with no validation of its own.
 */
#include "game/persistence/PreferencesData.h"

#include "engine/core/FieldCodec.h"

LANEWAY_STRUCT(PreferencesData) {
    using P = PreferencesData;
    // Within each group the order is red, blue, green, so take care when copying lines.
    t.field("redValues", &P::redValues);
    t.field("blueValues", &P::blueValues);
    t.field("greenValues", &P::greenValues);
    t.field("redGlowValues", &P::redGlowValues);
    t.field("blueGlowValues", &P::blueGlowValues);
    t.field("greenGlowValues", &P::greenGlowValues);
    t.field("redGlassValues", &P::redGlassValues);
    t.field("blueGlassValues", &P::blueGlassValues);
    t.field("greenGlassValues", &P::greenGlassValues);
    // Glass is the one group with an alpha component.
    t.field("alphaGlassValues", &P::alphaGlassValues);
    t.field("redBrakeValues", &P::redBrakeValues);
    t.field("blueBrakeValues", &P::blueBrakeValues);
    t.field("greenBrakeValues", &P::greenBrakeValues);
    t.field("redRimValues", &P::redRimValues);
    t.field("blueRimValues", &P::blueRimValues);
    t.field("greenRimValues", &P::greenRimValues);
}
