/*
 * A repeating timer runs two passes round the same centre: the first deletes distant traffic cars,
 * the second creates new ones at points in a ring. A point gets a car only if the count, a random
 * draw, its own block flag and the templates on the parent object all allow it.
 */
#include "game/traffic/ColiderCreateCar.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/traffic/TargetSystemTraffic.h"
#include "game/traffic/TrafficSpawn.h"
#include "game/traffic/TrafficTags.h"
#include "game/traffic/TriggerCreateCarTraffic.h"

LANEWAY_COMPONENT(ColiderCreateCar) {
    using C = ColiderCreateCar;
    t.field("MaxCarCreated", &C::MaxCarCreated);
    t.field("TedadListCars", &C::TedadListCars);
    t.field("TedadListTarget", &C::TedadListTarget);
    t.operation("CreateCarByTime", &C::CreateCarByTime);
}

namespace {

std::vector<engine::Ref<engine::SceneObject>> refsTo(const std::vector<engine::SceneObject*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace

// The traffic points are taken once: points laid later are not used.
void ColiderCreateCar::onStart() {
    TedadListTarget = refsTo(scene().findAllWithTag(traffic::kTrafficPointTag));
    scheduleRepeating("CreateCarByTime", kTickSeconds, kTickSeconds);
}

engine::Vector3 ColiderCreateCar::centre() const {
    // Without a parent, the object's own position serves as the centre.
    const engine::SceneObject* parent = object().parent();
    return (parent ? parent : &object())->transform().position();
}

void ColiderCreateCar::CreateCarByTime() {
    const engine::Vector3 c = centre();
    cullFarCars(c);
    spawnInRing(c);
}

void ColiderCreateCar::cullFarCars(engine::Vector3 c) {
    TedadListCars = refsTo(scene().findAllWithTag(traffic::kTrafficCarTag));
    for (const auto& car : TedadListCars)
        if (engine::distance(car->transform().position(), c) > kCullDistance) scene().destroy(*car);
}

// Deletions take effect at the end of the frame, so the culled cars still count against the limit
// on this tick, as do the cars spawned earlier in it.
void ColiderCreateCar::spawnInRing(engine::Vector3 c) {
    const engine::SceneObject* parent = object().parent();
    // The car templates come from this component on the parent; without it cars are still culled,
    // but none are created.
    auto* spawner = parent ? parent->getComponent<TriggerCreateCarTraffic>() : nullptr;
    int cars = static_cast<int>(scene().findAllWithTag(traffic::kTrafficCarTag).size());
    for (const auto& point : TedadListTarget) {
        if (!point) continue;
        const float d = engine::distance(point->transform().position(), c);
        // The ring ends at 270, inside the cull distance of 275, so no car is created where the
        // cull would already reach it.
        if (!(d > kSpawnNear && d < kSpawnFar)) continue;
        // The draw gives 1 or 2, as the upper bound is excluded.
        if (cars >= MaxCarCreated || engine().random().range(1, 3) != 1) continue;
        auto* route = point->getComponent<TargetSystemTraffic>();
        if (!route || route->IsCreateCar || !spawner) continue;
        if (!traffic::spawnTrafficCar(scene(), spawner->CarTraffic, *point)) continue;
        ++cars;
        // Set only after a successful spawn, and always together with the call below, which
        // schedules the clearing; the flag alone would keep the point blocked.
        route->IsCreateCar = true;
        route->InvoleIsCreateFalse();
    }
}
