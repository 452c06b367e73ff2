#pragma once
// Switches the free-drive manager on when the scene starts in single-player mode.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Vel_LevelManager : public engine::Component {
public:
    std::string gameMode;
    engine::Ref<engine::SceneObject> openWorldManager;
    engine::Ref<engine::SceneObject> pauseText;
    engine::Ref<engine::SceneObject> restartButton;
    std::vector<engine::Ref<engine::SceneObject>> spawnPointMesh;

    void onStart() override;
};
