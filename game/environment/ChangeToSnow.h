#pragma once
// Snow for grass, terrain and road surfaces: with snow chosen, the renderer of its object whose
// material is named exactly "Grass", "Terrain" or "Road" gets the matching snow material.
#include "engine/core/Component.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Material.h"

class ChangeToSnow : public engine::Component {
public:
    engine::Resource<engine::Material> SnowMaterial;
    engine::Resource<engine::Material> SnowTerrain;
    engine::Resource<engine::Material> SnowRoad;

    void onCreate() override;
};
