/*
 * Picks one material at random at start and puts it into the renderer's first slot, adding the
 * slot if there is none.
 */
#include "game/traffic/ChangeMaterialCityCar.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

LANEWAY_COMPONENT(ChangeMaterialCityCar) { t.field("materials", &ChangeMaterialCityCar::materials); }

// The body material is the renderer's first.
void ChangeMaterialCityCar::onStart() {
    auto* renderer = object().getComponent<engine::MeshRenderer>();
    if (!renderer || materials.empty()) return;
    // The upper bound is exclusive: three materials give index 0, 1 or 2.
    const auto& chosen = materials[engine().random().range(0, static_cast<int>(materials.size()))];
    if (renderer->materials.empty()) renderer->materials.push_back(chosen);
    else renderer->materials[0] = chosen;
}
