#pragma once
// Where the free-drive challenges and the player's start lie in a city: rows of coins along lanes,
// coin zones in junctions, jump ramps on the open squares (never on a lane), and the spawn point on
// a lane near the middle of the town, facing along it.
#include <cstdint>
#include <vector>

#include "game/city/CityLayout.h"
#include "game/city/CityPolyline.h"

struct CityPickups {
    std::vector<PolylinePoint> coins;      // on the road surface
    std::vector<PolylinePoint> coinZones;  // junction centres
    std::vector<PolylinePoint> ramps;      // centre of each ramp's foot, facing its take-off edge
    PolylinePoint spawn;
};

constexpr int kCoinsPerRow = 5;
constexpr float kRampLength = 10, kRampHeight = 1.4f, kRampWidth = 6;

CityPickups placePickups(const CityLayout& layout, std::uint32_t seed);
