#pragma once
// The look of a car without any of its workings: a copy of its visible parts only (no collider,
// body, wheels, driver or sound) and its nitro flame, posed from recorded samples. The ghost car is
// drawn see-through in twins of its template's materials; a replay's car is solid, in the paint of
// the car that raced.
#include <array>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/render/Material.h"
#include "game/race/GhostSample.h"

struct GhostBody {
    static constexpr float kOpacity = 0.45f;

    engine::SceneObject* root = nullptr;
    std::array<engine::SceneObject*, 4> wheels{};         // the visible wheels, when the car has them
    std::array<engine::Quaternion, 4> wheelRestRotation{};
    std::shared_ptr<engine::Material> brakeLight;        // the body's own twin of the brake light material
    engine::Color brakeOnColor = engine::Color::red();
    engine::SceneObject* nitroFlame = nullptr;           // shown while the sample says nitro
};

// The ghost car: see-through, from the car's template.
GhostBody buildGhostBody(engine::Scene& scene, const engine::ObjectTemplate& car);
// A replay's car: a solid copy of the racing car's look, its wheels at rest as in its template
// (the car's own wheels stand in when there is none).
GhostBody buildReplayBody(engine::Scene& scene, const engine::SceneObject& car, const engine::ObjectTemplate* carTemplate);

// Puts the body where the sample says, with its wheels, brake light and nitro flame.
void poseGhostBody(GhostBody& body, const GhostSample& at);
