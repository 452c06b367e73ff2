#pragma once
// One block of the city as a single mesh around its own centre: buildings of varied footprint,
// height and colour with a row of windows on every storey, or a park of trees; and the street
// lights on the pavements around it. The boxes that stop a car come back for its colliders.
#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/city/CityLayout.h"

// Sub-meshes of a block, in this order.
enum BlockPart { kWallA, kWallB, kRoofPart, kWindowPart, kTrunkPart, kLeavesPart, kPostPart, kLampPart, kBlockParts };

struct SolidBox {
    engine::Vector3 centre, size;  // relative to the block's origin
};

struct BlockModel {
    engine::Vector3 origin;  // the block's centre on its floor
    std::vector<std::string> materials;
    std::vector<SolidBox> solids;
};

BlockModel buildBlock(const CityLayout& layout, const CityBlock& block, engine::MeshBuilder& mesh);
// A box with a storey's row of windows on each side face from windowsFrom up; adds it as a solid.
void addBuilding(engine::MeshBuilder& mesh, engine::Vector3 baseCentre, engine::Vector3 size, float windowsFrom,
                 int wallPart, BlockModel& model);
