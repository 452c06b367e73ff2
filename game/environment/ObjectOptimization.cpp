/*
 * Takes the object's children once at start, then measures their distance to a camera on a
 * repeating timer and switches them by it. Children added after the start are not picked up.
 */
#include "game/environment/ObjectOptimization.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace {
constexpr float kTickSeconds = 2;
}

LANEWAY_COMPONENT(ObjectOptimization) {
    t.field("playerCamera", &ObjectOptimization::playerCamera);
    t.field("sceneObjects", &ObjectOptimization::sceneObjects);
    t.field("optimizationDistance", &ObjectOptimization::optimizationDistance);
    t.operation("OptimizeObjects", &ObjectOptimization::OptimizeObjects);
}

void ObjectOptimization::onStart() {
    sceneObjects.assign(object().children().begin(), object().children().end());
    // Scheduled by name, so the string must match the operation registered above.
    scheduleRepeating("OptimizeObjects", kTickSeconds, kTickSeconds);
}

void ObjectOptimization::OptimizeObjects() {
    const engine::SceneObject* camera = playerCamera.get();
    if (!camera) {
        auto* main = engine::Camera::main(scene());
        camera = main ? &main->object() : nullptr;
    }
    if (!camera || sceneObjects.empty()) return;
    const engine::Vector3 from = camera->transform().position();
    for (auto& entry : sceneObjects) {
        if (!entry || entry->compareTag("Ground")) continue;
        // Strictly nearer: at the default distance of 10, a child at exactly 10 goes off. It stays
        // in the list, which is how a later tick can switch it on again.
        entry->setActive(engine::distance(from, entry->transform().position()) < optimizationDistance);
    }
}
