/*
 * Chooses coin rows, coin zones, ramps and a spawn point from a finished layout and a seed. Rows
 * and zones draw in that order from one generator, so an extra draw while placing the rows moves
 * the zones as well; the ramps and the spawn follow from the layout alone. Coins in rows and the
 * player are placed on streetLane's line, the one traffic drives.
 */
#include "game/city/CityPickups.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/city/CityTraffic.h"

using engine::Vector3;

namespace {
constexpr int kCoinRows = 32;
constexpr int kCoinZones = 5;
constexpr float kCoinSpacing = 6;
constexpr float kRampRunUp = 22;

void coinRows(const CityLayout& layout, engine::Random& random, CityPickups& out) {
    std::vector<bool> used(layout.streets.size(), false);
    // Failed draws count as attempts too, so a town with fewer than 32 usable streets ends with
    // fewer rows instead of looping for ever.
    for (int row = 0, attempt = 0; row < kCoinRows && attempt < 1000; ++attempt) {
        const int s = random.range(0, static_cast<int>(layout.streets.size()));
        const CityStreet& street = layout.streets[s];
        if (used[s] || street.kind == StreetKind::Underpass) continue;
        const Polyline lane = streetLane(layout, street, random.value() < 0.5f);
        const float length = polylineLength(lane);
        if (length < 60) continue;
        used[s] = true;
        ++row;
        // Centres the row on the lane: at 100 m the first coin is at 50 - 12 = 38 and the last at
        // 62.
        const float first = length * 0.5f - kCoinSpacing * (kCoinsPerRow - 1) * 0.5f;
        for (int k = 0; k < kCoinsPerRow; ++k) out.coins.push_back(polylineAt(lane, first + k * kCoinSpacing));
    }
}

void coinZones(const CityLayout& layout, engine::Random& random, CityPickups& out) {
    for (int attempt = 0; attempt < 500 && static_cast<int>(out.coinZones.size()) < kCoinZones; ++attempt) {
        const CityNode& n = layout.nodes[random.range(0, static_cast<int>(layout.nodes.size()))];
        // A junction already chosen is at distance 0 from itself, so this test also rules out
        // duplicates.
        const bool taken = std::any_of(out.coinZones.begin(), out.coinZones.end(),
                                       [&](const PolylinePoint& z) { return engine::distance(z.position, n.position) < 300; });
        if (n.roundabout || taken || n.column == 0 || n.row == 0) continue;
        out.coinZones.push_back({n.position, Vector3::forward()});
    }
}

void ramps(const CityLayout& layout, CityPickups& out) {
    const float start = layout.style->corridor() + kRampRunUp;
    for (const auto& plaza : layout.plazas) {
        if (!plaza.ramp) continue;
        const Vector3 a = layout.nodes[plaza.from].position, b = layout.nodes[plaza.to].position;
        const Vector3 d = engine::normalized(Vector3{b.x - a.x, 0, b.z - a.z});
        Vector3 foot = a + d * (start + kRampLength * 0.5f);
        foot.y = layout.ground(foot) + kKerbHeight;
        Vector3 low = foot - d * (kRampLength * 0.5f), high = foot + d * (kRampLength * 0.5f);
        // Both ends take the bare ground height, so their difference tilts the ramp's direction
        // with the slope.
        low.y = layout.ground(low), high.y = layout.ground(high);
        out.ramps.push_back({foot, engine::normalized(high - low)});
    }
}

// On the first plain street leaving the middle junction northwards, a little way along its lane.
PolylinePoint spawn(const CityLayout& layout) {
    const int middle = layout.nodeAt(static_cast<int>(layout.xs.size()) / 2, static_cast<int>(layout.zs.size()) / 2);
    // Stays chosen when no plain street touches the middle node; front() needs at least one
    // street.
    const CityStreet* chosen = &layout.streets.front();
    for (const auto& s : layout.streets)
        if (s.kind == StreetKind::Plain && (s.from == middle || s.to == middle)) {
            chosen = &s;
            break;
        }
    return polylineAt(streetLane(layout, *chosen, true), 12);
}
}  // namespace

CityPickups placePickups(const CityLayout& layout, std::uint32_t seed) {
    engine::Random random(seed * 7919u + 17u);
    CityPickups out;
    coinRows(layout, random, out);
    coinZones(layout, random, out);
    ramps(layout, out);
    out.spawn = spawn(layout);
    return out;
}
