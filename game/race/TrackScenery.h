#pragma once
// What stands around a race track, merged into one mesh: trees, buildings, rocks, grandstands along
// the start straight and hills on the horizon, placed by a seeded random draw clear of the track.
#include <cstdint>

#include "engine/render/MeshBuilder.h"
#include "game/race/TrackPath.h"
#include "game/race/TrackShape.h"

struct SceneryCounts {
    int trees = 0;
    int buildings = 0;
    int rocks = 0;
    int grandstands = 0;
    int hills = 0;
    std::uint32_t seed = 1;
};

// Sub-meshes, in this order, take the materials the scene gives the scenery renderer.
enum SceneryPart { kTrunk, kLeaves, kWall, kWindow, kRock, kStand, kRoof, kHill, kSceneryParts };

void addScenery(engine::MeshBuilder& builder, const TrackPath& path, const TrackShape& shape, const SceneryCounts& counts);
