/*
 * Keeps one process-wide table of layer names and translates between a name and its index by
 * linear search. Renaming a slot changes what later lookups see in both directions.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, kLayerCount>& names() {
    static std::array<std::string, kLayerCount> table = [] {
        std::array<std::string, kLayerCount> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}
}  // namespace

std::optional<int> layerFromName(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // gap, slot 3 in the default table.
    if (name.empty()) return std::nullopt;
    for (int i = 0; i < kLayerCount; ++i)
        if (names()[static_cast<std::size_t>(i)] == name) return i;
    return std::nullopt;
}

const std::string& layerName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? names()[static_cast<std::size_t>(layer)] : none;
}

void setLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
