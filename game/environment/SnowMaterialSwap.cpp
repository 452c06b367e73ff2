/*
 * Leaves the object untouched unless snow is stored and its renderer has a first material; only
 * that first slot is compared and replaced.
 */
#include "game/environment/SnowMaterialSwap.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"

namespace {
constexpr int kSnow = 2;
}

void swapToSnow(engine::SceneObject& object, const std::vector<SnowSwap>& swaps) {
    if (engine::preferences().getInt("whater", 0) != kSnow) return;
    auto* renderer = object.getComponent<engine::MeshRenderer>();
    if (!renderer || renderer->materials.empty() || !renderer->materials.front()) return;
    // The pairs point into the caller's component, which must stay alive during the call.
    for (const auto& [name, replacement] : swaps)
        if (renderer->materials.front()->name() == name) renderer->materials.front() = *replacement;
}
