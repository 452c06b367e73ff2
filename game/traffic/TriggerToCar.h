#pragma once
// A traffic car's pedestrian sensor, around its door: the car stands while the walking character is
// inside (the walker can then get in). With the front sensor clear as well, the car drives on.
#include "engine/core/Component.h"
#include "game/traffic/TriggerOccupants.h"

class TriggerToCar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Car;
    engine::Ref<engine::SceneObject> SensorObj;
    bool ToCarsTag = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void findCarParts();
    TriggerOccupants inside_;
};
