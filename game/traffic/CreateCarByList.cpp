/*
 * Start-up picks the candidate points; the first update spawns a car at each one that passes the
 * distance test, and later updates do nothing.
 */
#include "game/traffic/CreateCarByList.h"

#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "game/traffic/ColiderCreateCar.h"
#include "game/traffic/TrafficTags.h"

LANEWAY_COMPONENT(CreateCarByList) {
    using C = CreateCarByList;
    t.field("CarTraffic", &C::CarTraffic);
    t.field("CreateCar", &C::CreateCar);
    t.field("ListCreateCar", &C::ListCreateCar);
}

void CreateCarByList::onStart() {
    ListCreateCar.clear();
    // Twelve children give the points at index 0, 5 and 10.
    for (int i = 0; i < object().childCount(); i += kEveryNth) ListCreateCar.emplace_back(object().child(i));
    CreateCar = ListCreateCar;
}

void CreateCarByList::onUpdate() {
    if (populated_) return;
    populated_ = true;
    std::vector<engine::SceneObject*> players = scene().findAllWithTag(traffic::kPlayerCarTag);
    for (engine::SceneObject* walker : scene().findAllWithTag(traffic::kWalkerTag)) players.push_back(walker);
    for (const auto& point : CreateCar)
        if (point && keepsItsDistance(*point, players)) traffic::spawnTrafficCar(scene(), CarTraffic, *point);
}

bool CreateCarByList::keepsItsDistance(const engine::SceneObject& point, const std::vector<engine::SceneObject*>& players) const {
    // Starting from the cull distance caps the result: a nearest player 400 away gives 275, which
    // the test below rejects, while one exactly 30 away passes. With no players the value stays
    // 275 and the point is accepted.
    float nearest = ColiderCreateCar::kCullDistance;
    for (const engine::SceneObject* player : players)
        nearest = std::fmin(nearest, engine::distance(player->transform().position(), point.transform().position()));
    return nearest >= kPlayerClearance && (players.empty() || nearest < ColiderCreateCar::kCullDistance);
}
