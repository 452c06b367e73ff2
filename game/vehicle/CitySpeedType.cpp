/*
 * Registers the speed cap units by name, with numbers that must match the enum's values.
 */
#include "game/vehicle/CitySpeedType.h"

#include "engine/core/FieldCodec.h"

LANEWAY_ENUM(CitySpeedType, {{"MPH", 0}, {"KPH", 1}});
