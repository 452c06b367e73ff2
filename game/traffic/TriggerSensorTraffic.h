#pragma once
// A traffic car's front sensor: it stops the car dead at the rear of another traffic car (taking
// that car's speed cap, so queues move at their leader's pace), at the player's car and at the
// walking character, whom it also hoots at while the car is traffic. The car drives on once neither
// this sensor nor its pedestrian sensor (TriggerToCar) holds anything.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/traffic/TriggerOccupants.h"

class TriggerToCar;

class TriggerSensorTraffic : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Car;
    engine::Ref<engine::AudioSource> BooqSound;
    engine::Ref<engine::SceneObject> ToCarObj;
    bool SensorIsTag = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void findCarParts();
    void followLeader(engine::Collider& rearTrigger);
    TriggerOccupants inside_;
};
