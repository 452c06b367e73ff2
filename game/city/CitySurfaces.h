#pragma once
// Everything a car or a walker stands on, merged into one mesh per material: terrain, streets,
// pavements with their kerbs, junctions, roundabouts, squares, block floors and parks. Also the
// painted centre lines, which are drawn but not stood on.
#include <map>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "game/city/CityLayout.h"

using SurfaceMeshes = std::map<std::string, engine::MeshBuilder>;

void addCitySurfaces(const CityLayout& layout, SurfaceMeshes& surfaces);
void addRoadMarkings(const CityLayout& layout, engine::MeshBuilder& markings);
// The stretch of an underpass street that runs under the building, in metres along it.
struct Stretch {
    float from = 0, to = 0;
};
Stretch underpassStretch(const CityStreet& street);
