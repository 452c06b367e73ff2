#pragma once
// The light and air of one scene: the sky material, the ambient light from sky, horizon (equator)
// and ground colours, and distance fog. Changeable by code at any time through renderSettings(scene).
#include "engine/core/ResourceStore.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

class Scene;

struct RenderSettings {
    Resource<Material> skyMaterial;  // none: a clear default sky
    Color ambientSkyColor{0.48f, 0.54f, 0.64f, 1};
    Color ambientEquatorColor{0.40f, 0.42f, 0.44f, 1};
    Color ambientGroundColor{0.24f, 0.22f, 0.20f, 1};
    bool fog = true;
    Color fogColor{0.74f, 0.82f, 0.92f, 1};
    float fogStart = 60;
    float fogEnd = 700;
};

RenderSettings& renderSettings(Scene& scene);

}  // namespace engine
