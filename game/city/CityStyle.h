#pragma once
// The character of one generated city: how its street grid is spaced, how wide its streets are, how
// tall and dense its buildings grow, and which landmarks it has (a river with bridges, a road of
// hairpins up a hill, an underpass). The ground height of every style is a smooth function, so
// roads, pavements and terrain all follow the same surface.
#include <string>
#include <string_view>

struct CityStyle {
    std::string name;
    int columns = 12, rows = 12;          // street lines running north-south and east-west
    float minSpacing = 110, maxSpacing = 140;
    float roadWidth = 10, pavementWidth = 4;
    float minStorey = 3, maxStorey = 20;  // building heights, in storeys of kStoreyHeight
    float minLot = 14, maxLot = 40;       // building footprints along a block side
    float parkShare = 0.1f;               // share of blocks that are parks
    float emptyLots = 0.06f;              // share of building lots left open
    float gardens = 0;                    // share of building blocks on grass instead of paving
    int roundabouts = 2;
    int plazas = 4;                       // streets left out of the grid: open squares, some with jumps
    bool river = false;                   // a river between two middle columns, crossed by bridges
    bool hairpins = false;                // a road of hairpins up the hill east of the town
    bool underpass = false;               // a street that passes under a building
    float hillHeight = 0;                 // rise of the ground across the town
    float cullDistance = 520;             // building blocks farther than this from the camera are off

    float laneOffset() const { return roadWidth * 0.25f; }
    float corridor() const { return roadWidth * 0.5f + pavementWidth; }
};

constexpr float kStoreyHeight = 3.2f;
constexpr float kKerbHeight = 0.12f;
constexpr float kRoadLift = 0.05f;  // road surfaces sit this far above the terrain

// "downtown", "waterfront" or "hillside"; nullptr for any other name.
const CityStyle* findCityStyle(std::string_view name);
// The river's bed in x, between the streets of its two banks; empty when west >= east.
struct RiverBand {
    float west = 0, east = 0;
};
// The height of the ground (terrain, road, pavement) at x, z before the kerb lift.
float groundHeight(const CityStyle& style, const RiverBand& river, float x, float z);
constexpr float kRiverDepth = 7;
constexpr float kWaterLevel = -2.5f;
