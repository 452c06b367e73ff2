#pragma once
// Switches off, every 2 s, the direct children of its object that are as far as or farther than
// optimizationDistance from the player's camera, and on again those nearer; children tagged "Ground"
// are left alone. Without a playerCamera the scene's main camera of the moment counts, so switching
// between driving and walking cameras needs no wiring.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class ObjectOptimization : public engine::Component {
public:
    engine::Ref<engine::SceneObject> playerCamera;
    std::vector<engine::Ref<engine::SceneObject>> sceneObjects;
    float optimizationDistance = 10;

    void onStart() override;
    void OptimizeObjects();
};
