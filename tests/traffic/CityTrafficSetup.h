#pragma once
// Traffic added to a loaded city scene as a free-drive scene has it: the spawn centre with its
// templates and tick, riding on a stand-in for the player (tagged "Player", at the city's spawn
// point), and (optionally) the opening population on the city's traffic points. Returns the player.
#include "engine/core/Scene.h"
#include "game/traffic/ColiderCreateCar.h"
#include "game/traffic/CreateCarByList.h"
#include "game/traffic/TriggerCreateCarTraffic.h"

namespace traffictest {

inline const char* const kCityCarTemplates[] = {"City Hatchback", "City Saloon", "City Taxi",
                                                "City Van",       "City Pickup", "City Bus"};

inline engine::SceneObject& addCityTraffic(engine::Scene& scene, int carLimit, bool openingPopulation) {
    engine::SceneObject& player = scene.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(scene.findByPath("City/SpawnPoint")->transform().position());
    engine::SceneObject& centre = scene.createObject("Traffic Spawn Centre", &player);
    auto& spawner = centre.addComponent<TriggerCreateCarTraffic>();
    for (const char* name : kCityCarTemplates) spawner.CarTraffic.emplace_back(name);
    scene.createObject("Traffic Tick", &centre).addComponent<ColiderCreateCar>().MaxCarCreated = carLimit;
    if (openingPopulation) scene.findByPath("City/Traffic Points")->addComponent<CreateCarByList>().CarTraffic = spawner.CarTraffic;
    return player;
}

}  // namespace traffictest
