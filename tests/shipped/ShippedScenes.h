#pragma once
// Every shipped scene, loaded as the game loads it and played for a moment (the race manager spawns
// the cars 0.3 s in), with the store holding what the main menu writes on a first run.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace shipped {

std::vector<std::string> sceneNames();

struct PlayedScene {
    std::unique_ptr<engine::Engine> engine;
    std::string log;  // warnings and errors while loading and playing
    bool loaded = false;
};

// Loads the scene into a fresh engine and runs it for `seconds` of 1/60 s frames.
PlayedScene play(const std::string& scene, float seconds = 1.5f);

// The object at a path ("Race HUD/Pause Button"), active or not; nullptr when there is none.
engine::SceneObject* findPath(const engine::Scene& scene, const std::string& path);

}  // namespace shipped
