#pragma once
// The computer racers, one entry per opponent in each list. Fields in their authored order.
#include <string>
#include <vector>

#include "engine/core/FieldCodecFwd.h"
#include "engine/math/Color.h"
#include "game/persistence/ResourceKinds.h"

struct OpponentVehicles {
    std::vector<std::string> opponentNames;
    std::vector<engine::Resource<engine::ObjectTemplate>> vehicles;
    std::vector<engine::Resource<engine::Material>> opponentBodyMaterials;
    std::vector<engine::Color> opponentBodyColors;
    std::vector<engine::Resource<engine::Material>> opponentGlassMaterials;
    std::vector<engine::Color> opponentGlassColors;

    // Every list covers each named opponent. Throws ContentError.
    void validate(const engine::ReadContext& context) const;
};
