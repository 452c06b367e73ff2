/*
 * Describes the opponent lists to the field codec and checks their lengths against each other. The
 * lists are parallel: index 2 in each one belongs to the third opponent.
 */
#include "game/persistence/OpponentVehicles.h"

#include "engine/core/FieldCodec.h"

#include "game/persistence/DesignData.h"

LANEWAY_STRUCT(OpponentVehicles) {
    using O = OpponentVehicles;
    t.field("opponentNames", &O::opponentNames);
    t.field("vehicles", &O::vehicles);
    t.field("opponentBodyMaterials", &O::opponentBodyMaterials);
    t.field("opponentBodyColors", &O::opponentBodyColors);
    t.field("opponentGlassMaterials", &O::opponentGlassMaterials);
    t.field("opponentGlassColors", &O::opponentGlassColors);
}

void OpponentVehicles::validate(const engine::ReadContext& context) const {
    // The names set the expected count, so opponentNames itself needs no check. An empty name list
    // asks for 0 entries.
    const int opponents = static_cast<int>(opponentNames.size());
    const auto perOpponent = [&](std::string_view list, std::size_t entries) {
        designdata::requireEntries(context, list, entries, opponents, "the number of opponentNames");
    };
    // A new per-opponent list needs a line here as well as in the field table.
    perOpponent("vehicles", vehicles.size());
    perOpponent("opponentBodyMaterials", opponentBodyMaterials.size());
    perOpponent("opponentBodyColors", opponentBodyColors.size());
    perOpponent("opponentGlassMaterials", opponentGlassMaterials.size());
    perOpponent("opponentGlassColors", opponentGlassColors.size());
}
