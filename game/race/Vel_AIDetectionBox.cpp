/*
 * Looks up the car's sensing once at creation, unless one is already set, then lets the trigger
 * callbacks write its forwardObstacle flag.
 */
#include "game/race/Vel_AIDetectionBox.h"

#include "engine/core/FieldCodec.h"
#include "engine/physics/Collider.h"

LANEWAY_COMPONENT(Vel_AIDetectionBox) { t.field("detection", &Vel_AIDetectionBox::detection); }

void Vel_AIDetectionBox::onCreate() {
    if (detection) return;
    // The box sits two levels below the car's root.
    const engine::SceneObject* parent = object().parent();
    if (const engine::SceneObject* root = parent ? parent->parent() : nullptr)
        detection = root->getComponent<Vel_AIDetection>();
}

void Vel_AIDetectionBox::onTriggerStay(engine::Collider& other) {
    if (detection && other.object().compareTag("Car Collider")) detection->forwardObstacle = true;
}

// No tag test here: a car still inside raises the flag again at its next stay call.
void Vel_AIDetectionBox::onTriggerExit(engine::Collider&) {
    if (detection) detection->forwardObstacle = false;
}
