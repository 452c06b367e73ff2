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
    Color ambientSkyColor{0.60f, 0.68f, 0.80f, 1};
    Color ambientEquatorColor{0.52f, 0.54f, 0.56f, 1};
    Color ambientGroundColor{0.30f, 0.28f, 0.25f, 1};
    bool fog = true;
    Color fogColor{0.74f, 0.82f, 0.92f, 1};
    float fogStart = 60;
    float fogEnd = 700;
};

RenderSettings& renderSettings(Scene& scene);

}  // namespace engine
