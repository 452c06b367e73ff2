#pragma once
// The look of a car without any of its workings: a copy of the template's visible parts only (no
// collider, body, wheels, driver or sound), drawn see-through in twins of its materials.
#include <array>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/render/Material.h"

struct GhostBody {
    static constexpr float kOpacity = 0.45f;

    engine::SceneObject* root = nullptr;
    std::array<engine::SceneObject*, 4> wheels{};         // the visible wheels, when the car has them
    std::array<engine::Quaternion, 4> wheelRestRotation{};
    std::shared_ptr<engine::Material> brakeLight;        // the ghost's own twin of the brake light material
    engine::Color brakeOnColor = engine::Color::red();
};

GhostBody buildGhostBody(engine::Scene& scene, const engine::ObjectTemplate& car);
