/*
 * Keeps the colliders inside a volume, each at most once, and prunes the list when asked whether
 * it is empty.
 */
#include "game/traffic/TriggerOccupants.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

bool TriggerOccupants::enter(engine::Collider& collider) {
    for (const auto& inside : inside_)
        if (inside.get() == &collider) return false;
    inside_.emplace_back(&collider);
    return true;
}

void TriggerOccupants::leave(engine::Collider& collider) {
    std::erase_if(inside_, [&](const auto& inside) { return inside.get() == &collider; });
}

// Drops colliders that are gone, switched off or about to be destroyed first, so the answer does
// not depend on their exit being reported.
bool TriggerOccupants::empty() {
    std::erase_if(inside_, [](const auto& inside) {
        return !inside || !inside->isActiveAndEnabled() || inside->isPendingDestroy() || inside->object().isPendingDestroy();
    });
    return inside_.empty();
}
