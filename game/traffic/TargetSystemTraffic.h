#pragma once
// A traffic point of the city's road network: tagged "Target", with a trigger volume. It names the
// next point (or two, at a fork) and blocks spawning for a while after a car was created on it.
// A traffic car that drives into it is routed on: it gets its next point and speed cap, or is
// deleted at a route's end.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class TargetSystemTraffic : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Target1;
    engine::Ref<engine::SceneObject> Target2;
    bool IsDubleTarget = false;
    bool FinishTarget = false;
    bool IsCreateCar = false;

    // Frees the point for spawning 4 s later.
    void InvoleIsCreateFalse();
    void IsCreateSetFalse();

    void onTriggerEnter(engine::Collider& other) override;

private:
    void route(engine::SceneObject& car);
};
