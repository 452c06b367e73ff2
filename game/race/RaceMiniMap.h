#pragma once
// Feeds the race HUD's minimap: the circuit's smoothed route once, then every racer's place each
// frame (the player's dot first, larger and in the player's colour) and the player's heading. The
// roster's fixedMiniMapRotation keeps the map north-up; otherwise it turns with the player's car.
#include "engine/core/Component.h"
#include "engine/ui/MiniMap.h"

class Vel_SceneManager;
class Vel_WaypointCircuit;

class RaceMiniMap : public engine::Component {
public:
    engine::Ref<engine::MiniMap> map;
    engine::Ref<Vel_WaypointCircuit> circuit;
    engine::Ref<Vel_SceneManager> sceneManager;
    engine::Color playerColor{1, 0.54f, 0, 1};
    engine::Color rivalColor{0.85f, 0.9f, 1, 1};
    int routeSamples = 160;

    void onStart() override;
    void onUpdate() override;

private:
    void drawRoute();
    void placeRacers();

    bool routeDrawn_ = false;
};
