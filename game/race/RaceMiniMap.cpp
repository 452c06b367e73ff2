/*
 * Supplies the minimap with the route, the racers' dots and the player's heading. The roster's
 * rotation setting is applied at the start. After that each drawn frame tries to draw the route
 * until it succeeds, then places the racers anew.
 */
#include "game/race/RaceMiniMap.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/race/Vel_SceneManager.h"
#include "game/race/Vel_WaypointCircuit.h"

LANEWAY_COMPONENT(RaceMiniMap) {
    using M = RaceMiniMap;
    t.field("map", &M::map);
    t.field("circuit", &M::circuit);
    t.field("sceneManager", &M::sceneManager);
    t.field("playerColor", &M::playerColor);
    t.field("rivalColor", &M::rivalColor);
    t.field("routeSamples", &M::routeSamples);
}

namespace {
// Drops the height: world x and z become the map's x and y.
engine::Vector2 ground(engine::Vector3 p) { return {p.x, p.z}; }
}  // namespace

void RaceMiniMap::onStart() {
    if (auto vehicles = Pax_Preferences::playableVehicles(); vehicles && map)
        map->fixedRotation = vehicles->fixedMiniMapRotation;
}

void RaceMiniMap::onUpdate() {
    // Only seen: a race that nothing draws keeps no map.
    if (!map || engine().nothingDraws()) return;
    // The circuit may not be ready on the first frames, so drawRoute() is tried again until it
    // sets the flag.
    if (!routeDrawn_) drawRoute();
    placeRacers();
}

void RaceMiniMap::drawRoute() {
    // The circuit works its length out on its first query; the cached distances already hold it.
    if (!circuit || circuit->points.size() < 2 || circuit->distances.empty() || routeSamples < 2) return;
    const float length = circuit->distances.back();
    if (length <= 0) return;
    std::vector<engine::Vector2> route;
    route.reserve(static_cast<std::size_t>(routeSamples));
    // The samples stop one step short of the full length: 160 samples of a 1600 long route lie at
    // 0, 10 and so on up to 1590.
    for (int i = 0; i < routeSamples; ++i)
        route.push_back(ground(circuit->GetRoutePosition(length * static_cast<float>(i) / static_cast<float>(routeSamples))));
    map->setTrack(std::move(route));
    routeDrawn_ = true;
}

void RaceMiniMap::placeRacers() {
    if (!sceneManager) return;
    std::vector<engine::MiniMap::Dot> dots;
    for (std::size_t i = 0; i < sceneManager->racerInfo.size(); ++i) {
        const engine::SceneObject* racer = sceneManager->racerInfo[i].racer.get();
        // Missing or inactive racers get no dot. The player is known by index 0 in racerInfo, not
        // by being the first dot, so a rival is not taken for the player when racer 0 is skipped.
        if (!racer || !racer->activeInHierarchy()) continue;
        const bool player = i == 0;
        dots.push_back({ground(racer->transform().position()), player ? playerColor : rivalColor, player ? 1.35f : 1.0f});
        if (player) map->setHeading(ground(racer->transform().forward()));
    }
    map->setDots(std::move(dots));
}
