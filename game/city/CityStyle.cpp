/*
 * Holds the three city presets and computes the ground height from a style. A preset sets what
 * differs and takes the rest from CityStyle's defaults, so a changed default reaches the presets
 * that leave that field out. groundHeight keeps no state, so separate callers get the same height
 * at the same place.
 */
#include "game/city/CityStyle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
CityStyle downtown() {
    CityStyle s;
    s.name = "downtown";
    s.columns = 14, s.rows = 14;
    s.minSpacing = 105, s.maxSpacing = 135;
    s.roadWidth = 10, s.pavementWidth = 4;
    s.minStorey = 4, s.maxStorey = 30;
    s.minLot = 16, s.maxLot = 36;
    s.parkShare = 0.07f;
    s.roundabouts = 2, s.plazas = 4;
    s.underpass = true;
    s.cullDistance = 480;
    return s;
}

CityStyle waterfront() {
    CityStyle s;
    s.name = "waterfront";
    s.columns = 10, s.rows = 10;
    s.minSpacing = 150, s.maxSpacing = 190;
    s.roadWidth = 12, s.pavementWidth = 4;
    s.minStorey = 2, s.maxStorey = 10;
    s.minLot = 18, s.maxLot = 45;
    s.parkShare = 0.3f;
    s.roundabouts = 3, s.plazas = 3;
    s.river = true;
    s.cullDistance = 600;
    return s;
}

CityStyle hillside() {
    CityStyle s;
    s.name = "hillside";
    s.columns = 11, s.rows = 11;
    s.minSpacing = 140, s.maxSpacing = 175;
    s.roadWidth = 9, s.pavementWidth = 3;
    s.minStorey = 1, s.maxStorey = 5;
    s.minLot = 12, s.maxLot = 24;
    s.parkShare = 0.18f;
    s.emptyLots = 0.35f;
    s.gardens = 0.65f;
    s.roundabouts = 2, s.plazas = 3;
    s.hairpins = true;
    s.hillHeight = 85;
    s.cullDistance = 560;
    return s;
}

float smoothstep(float edge0, float edge1, float x) {
    // The edges must differ, as their distance is the divisor. A quarter of the way gives 0.0625 *
    // 2.5 = 0.156, halfway gives 0.5.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

const CityStyle* findCityStyle(std::string_view name) {
    // Built once, on the first call, and kept to the end of the program, so the returned pointers
    // stay valid.
    static const std::array<CityStyle, 3> styles{downtown(), waterfront(), hillside()};
    for (const auto& s : styles)
        if (s.name == name) return &s;
    return nullptr;
}

// The hillside rises to the north-east with gentle rolls; the waterfront is flat but for its river
// bed; downtown is flat.
float groundHeight(const CityStyle& style, const RiverBand& river, float x, float z) {
    float h = 0;
    if (river.west < river.east) {
        constexpr float kBank = 30;
        // Full depth is reached 30 m in from either edge; a band narrower than 60 m stays
        // shallower, as the two slopes overlap.
        h -= kRiverDepth * smoothstep(river.west, river.west + kBank, x) * (1 - smoothstep(river.east - kBank, river.east, x));
    }
    if (style.hillHeight > 0) {
        // The weights add up to 1: with a hillHeight of 85, z brings up to 55.25 m and x up to
        // 29.75 m.
        h += style.hillHeight * (0.65f * smoothstep(-1000, 1100, z) + 0.35f * smoothstep(-1000, 1400, x));
        h += 5.0f * std::sin(x / 95.0f) * std::sin(z / 120.0f);
    }
    return h;
}
