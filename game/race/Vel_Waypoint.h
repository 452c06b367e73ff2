#pragma once
// A checkpoint of the circuit: a child of "Scene Manager" with a trigger volume and a marker
// renderer. A car that drives through it is reported to the race manager by its root object's name.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Vel_SceneManager;

class Vel_Waypoint : public engine::Component {
public:
    engine::Ref<Vel_SceneManager> sceneManager;
    int waypointNumber = 0;  // sibling index + 1
    float AISpeedFactor = 1;

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
};
