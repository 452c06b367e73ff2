#pragma once
// Snow for the city's street surfaces: with snow chosen, the renderer of its object whose material
// is named exactly "road texture1b", "sidewalk texture1a", "floor texture", "underpass texture",
// "road texture1a" or "sidewalk texture1" gets the matching snow material.
#include "engine/core/Component.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Material.h"

class SnowChangeMetryallCityS : public engine::Component {
public:
    engine::Resource<engine::Material> Snowfloortexture;
    engine::Resource<engine::Material> Snowroadtexture1a;
    engine::Resource<engine::Material> Snowroadtexture1b;
    engine::Resource<engine::Material> Snowsidewalktexture1;
    engine::Resource<engine::Material> Snowsidewalktexture1a;
    engine::Resource<engine::Material> Snowunderpasstexture;

    void onCreate() override;
};
