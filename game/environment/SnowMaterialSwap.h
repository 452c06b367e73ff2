#pragma once
// The shared rule of the snow components: with snow chosen ("whater" 2), a renderer whose material
// has exactly one of the listed names gets that name's snow twin, once, when its object is created.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ResourceStore.h"
#include "engine/render/Material.h"

namespace engine {
class SceneObject;
}

using SnowSwap = std::pair<std::string_view, const engine::Resource<engine::Material>*>;

// Compares in the order given, re-reading the material's name before each comparison.
void swapToSnow(engine::SceneObject& object, const std::vector<SnowSwap>& swaps);
