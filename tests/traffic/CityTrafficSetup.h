#pragma once
// Traffic added to a loaded city scene as a free-drive scene has it: the spawn centre with its
// templates and tick, and (optionally) the opening population on the city's traffic points.
#include "engine/core/Scene.h"
#include "game/traffic/ColiderCreateCar.h"
#include "game/traffic/CreateCarByList.h"
#include "game/traffic/TriggerCreateCarTraffic.h"

namespace traffictest {

inline const char* const kCityCarTemplates[] = {"City Hatchback", "City Saloon", "City Taxi",
                                                "City Van",       "City Pickup", "City Bus"};

inline engine::SceneObject& addCityTraffic(engine::Scene& scene, int carLimit, bool openingPopulation) {
    engine::SceneObject& centre = scene.createObject("Traffic Spawn Centre");
    centre.transform().setPosition(scene.findByPath("City/SpawnPoint")->transform().position());
    auto& spawner = centre.addComponent<TriggerCreateCarTraffic>();
    for (const char* name : kCityCarTemplates) spawner.CarTraffic.emplace_back(name);
    scene.createObject("Traffic Tick", &centre).addComponent<ColiderCreateCar>().MaxCarCreated = carLimit;
    if (openingPopulation) scene.findByPath("City/Traffic Points")->addComponent<CreateCarByList>().CarTraffic = spawner.CarTraffic;
    return centre;
}

}  // namespace traffictest
