/*
 * Makes one pass over the child points at creation, drawing for each whether it gets a car and
 * from which template, then links the new car's driver to the route stored on the point.
 */
#include "game/traffic/CreateTrafficCar.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/traffic/CarTrafficController.h"
#include "game/traffic/TargetSystemTraffic.h"

LANEWAY_COMPONENT(CreateTrafficCar) {
    using C = CreateTrafficCar;
    t.field("Car1", &C::Car1);
    t.field("Car2", &C::Car2);
    t.field("Car3", &C::Car3);
    t.field("Car4", &C::Car4);
    t.field("Car5", &C::Car5);
    t.field("CreateCar", &C::CreateCar);
}

void CreateTrafficCar::onCreate() {
    CreateCar.assign(object().children().begin(), object().children().end());
    // The draw is 1, 2 or 3, as the upper bound is excluded.
    for (const auto& point : CreateCar)
        if (point && engine().random().range(1, 4) == 1) createAt(*point);
}

void CreateTrafficCar::createAt(engine::SceneObject& point) {
    const engine::Resource<engine::ObjectTemplate>* cars[] = {&Car1, &Car2, &Car3, &Car4, &Car5};
    auto chosen = cars[engine().random().range(0, 5)]->get();
    // An empty template slot leaves the point without a car.
    if (!chosen) return;
    engine::SceneObject& car = chosen->instantiate(scene(), point.transform().position(), engine::Quaternion::identity());
    auto* driver = car.getComponent<CarTrafficController>();
    auto* route = point.getComponent<TargetSystemTraffic>();
    // Without this link the driver has no target, and its physics step does not push the car.
    if (driver && route) driver->target = route->Target1;
}
