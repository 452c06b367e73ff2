#pragma once
// The 32 named layers of scene objects, shared by content, physics and cameras.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr int kLayerCount = 32;

// Defaults: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game names the rest.
std::optional<int> layerFromName(std::string_view name);
const std::string& layerName(int layer);
void setLayerName(int layer, std::string name);

// A set of layers as a bit mask.
struct LayerMask {
    std::uint32_t bits = 0xffffffffu;
    static LayerMask none() { return {0}; }
    static LayerMask all() { return {0xffffffffu}; }
    static LayerMask of(int layer) { return {1u << layer}; }
    bool contains(int layer) const { return layer >= 0 && layer < kLayerCount && (bits >> layer) & 1u; }
    LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
