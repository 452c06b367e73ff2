#pragma once
// The city's landmarks that stand apart from its blocks: the bridges over the river (deck, railings
// and piers) and the building that a street passes under. Each is one mesh with these sub-meshes:
// concrete, then facade, roof and windows (the underpass building) or railings (a bridge).
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/city/CityLayout.h"

struct Structure {
    engine::Vector3 origin;
    std::vector<std::string> materials;
};

Structure buildBridge(const CityLayout& layout, const CityStreet& street, engine::MeshBuilder& mesh);
Structure buildUnderpass(const CityLayout& layout, const CityStreet& street, engine::MeshBuilder& mesh);
