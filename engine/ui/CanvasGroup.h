#pragma once
// Fades and switches off a whole subtree of widgets: its alpha multiplies every colour below it,
// `interactable` false makes every control below it disabled, and `blocksRaycasts` false lets the
// pointer pass through everything below it.
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when an enabled group on the object or above it is not interactable.
    static bool allowsInteraction(const SceneObject& object);
};

}  // namespace engine
