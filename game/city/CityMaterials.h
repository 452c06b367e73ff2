/*
 * Gives the city's mesh code one shared spelling for its material names. The surface writer uses
 * the texts as keys of its mesh map, so pieces written under one text end up in one mesh, and the
 * structures return their names in sub-mesh order.
 */
#pragma once
// The material names of the city. The surfaces carry the names the snow components compare.
namespace city_material {
inline constexpr const char* kGrass = "Grass";
inline constexpr const char* kTerrain = "Terrain";
inline constexpr const char* kRoad = "Road";
// The text decides the merging: giving two of these constants the same string would put their
// surfaces into one mesh.
inline constexpr const char* kJunction = "road texture1a";
inline constexpr const char* kRingAndBridge = "road texture1b";
inline constexpr const char* kPavement = "sidewalk texture1";
inline constexpr const char* kSquare = "sidewalk texture1a";
inline constexpr const char* kFloor = "floor texture";
inline constexpr const char* kUnderpass = "underpass texture";
inline constexpr const char* kSnowSuffix = " Snow";

inline constexpr const char* kMarking = "City Road Marking";
inline constexpr const char* kWater = "City Water";
inline constexpr const char* kConcrete = "City Concrete";
inline constexpr const char* kRailing = "City Railing";
inline constexpr const char* kRoof = "City Roof";
inline constexpr const char* kWindow = "City Window";
inline constexpr int kBuildingColours = 8;  // "City Building 1" .. "City Building 8"
inline constexpr const char* kTrunk = "City Tree Trunk";
inline constexpr const char* kLeaves = "City Tree Leaves";
inline constexpr const char* kLampPost = "City Lamp Post";
inline constexpr const char* kLamp = "City Lamp";
inline constexpr const char* kCoin = "City Coin";
inline constexpr const char* kCoinZone = "City Coin Zone";
inline constexpr const char* kRamp = "City Ramp";
}  // namespace city_material
