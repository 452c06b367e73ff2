/*
 * Reads one car's five bonus tables by field name and checks each against the ten upgrade levels,
 * so that levels 0 to 9 can index them.
 */
#include "game/persistence/Vel_VehicleUpgrades.h"

#include "engine/core/FieldCodec.h"
#include "game/persistence/DesignData.h"

LANEWAY_STRUCT(Vel_VehicleUpgrades) {
    t.field("tireTraction", &Vel_VehicleUpgrades::tireTraction);
    t.field("steerSensitivity", &Vel_VehicleUpgrades::steerSensitivity);
    t.field("topSpeed", &Vel_VehicleUpgrades::topSpeed);
    t.field("acceleration", &Vel_VehicleUpgrades::acceleration);
    t.field("brakePower", &Vel_VehicleUpgrades::brakePower);
}

void Vel_VehicleUpgrades::validate(const engine::ReadContext& context, const std::string& where) const {
    const auto perLevel = [&](std::string_view list, std::size_t entries) {
        // Prefixes the list with the caller's name for this table: a where of "cars[2]" and the
        // list "topSpeed" are reported as "cars[2].topSpeed".
        designdata::requireEntries(context, where + "." + std::string(list), entries, levelCount,
                                   "the number of upgrade levels");
    };
    perLevel("tireTraction", tireTraction.size());
    perLevel("steerSensitivity", steerSensitivity.size());
    perLevel("topSpeed", topSpeed.size());
    perLevel("acceleration", acceleration.size());
    perLevel("brakePower", brakePower.size());
}
