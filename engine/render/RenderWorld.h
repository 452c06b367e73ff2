#pragma once
// Everything a scene has to draw, kept up to date by the render components as they are enabled and
// disabled, plus the scene's render settings. One per scene (Scene::service<RenderWorld>()).
#include "engine/core/SceneService.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class Trail;

class RenderWorld : public SceneService {
public:
    explicit RenderWorld(Scene&) {}

    RenderSettings settings;
    RenderList<MeshRenderer> renderers;
    RenderList<Camera> cameras;
    RenderList<Light> lights;
    RenderList<ParticleSystem> particleSystems;
    RenderList<Trail> trails;

    // The sun: the first enabled light, or nullptr.
    Light* sun() const { return lights.items().empty() ? nullptr : lights.items().front(); }
};

RenderWorld& renderWorld(Scene& scene);

}  // namespace engine
