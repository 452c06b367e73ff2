/*
 * Fills a showroom stand by instantiating the car template under its own object, then walking the
 * copy to disable the components that are not mesh renderers.
 */
#include "game/garage/ShowroomCarModel.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

LANEWAY_COMPONENT(ShowroomCarModel) { t.field("vehicle", &ShowroomCarModel::vehicle); }

namespace {
// Recurses through the children, since wheels or other parts may sit at any depth. Components are
// disabled, not removed, and the objects themselves stay active.
void keepLooksOnly(engine::SceneObject& object) {
    for (const auto& component : object.components())
        if (!dynamic_cast<engine::MeshRenderer*>(component.get())) component->setEnabled(false);
    for (engine::SceneObject* child : object.children()) keepLooksOnly(*child);
}
}  // namespace

void ShowroomCarModel::onCreate() {
    const auto found = vehicle.get();
    if (!found) {
        engine::log::warning(object().path() + ": car template \"" + vehicle.name() + "\" is missing; the stand stays empty");
        return;
    }
    engine::SceneObject& car = found->instantiate(scene(), &object());
    keepLooksOnly(car);
}
