#pragma once
// The plan of a generated city, before any mesh: a grid of street lines with varied spacing, its
// junctions (some of them roundabouts), the streets between them (plain, bridge, underpass, or the
// road of hairpins), the open squares left where a street was dropped, and the blocks between.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/city/CityStyle.h"

// Arms of a junction, counter-clockwise seen from above: east (+x), north (+z), west, south.
enum Arm { kEast, kNorth, kWest, kSouth, kArms };
engine::Vector3 armDirection(int arm);

struct CityNode {
    engine::Vector3 position;
    int column = 0, row = 0;
    bool roundabout = false;
    int streets[kArms] = {-1, -1, -1, -1};  // the street leaving by each arm, or -1
    int plazas[kArms] = {-1, -1, -1, -1};   // the square beside each arm, or -1
};

enum class StreetKind { Plain, Bridge, Underpass, Hairpins };

struct CityStreet {
    int from = 0, to = 0;       // nodes
    int fromArm = 0, toArm = 0; // the arm of each end node the street uses
    StreetKind kind = StreetKind::Plain;
    std::vector<engine::Vector3> centre;  // from node to node, points a few metres apart, on the road surface
};

// A street left out of the grid: an open square between two junctions; some carry a jump ramp.
struct CityPlaza {
    int from = 0, to = 0;
    bool ramp = false;
};

enum class BlockKind { Buildings, Park, Water };

struct CityBlock {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;  // inside the pavements around it
    BlockKind kind = BlockKind::Buildings;
    std::uint32_t seed = 0;
};

struct CityLayout {
    const CityStyle* style = nullptr;
    RiverBand river;
    std::vector<float> xs, zs;  // the street lines
    std::vector<CityNode> nodes;
    std::vector<CityStreet> streets;
    std::vector<CityPlaza> plazas;
    std::vector<CityBlock> blocks;
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;  // everything built, streets and hairpins included

    float ground(float x, float z) const { return groundHeight(*style, river, x, z); }
    float ground(engine::Vector3 p) const { return ground(p.x, p.z); }
    int nodeAt(int column, int row) const { return row * static_cast<int>(xs.size()) + column; }
    // Radii of a roundabout's ring, for this style's street width.
    float ringOuter() const;
    float ringInner() const;
};

// Deterministic for a style and seed.
CityLayout planCity(const CityStyle& style, std::uint32_t seed);
