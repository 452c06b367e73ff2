#pragma once
// The traffic spawn centre: the object that rides on whatever the player controls. It holds the
// traffic car templates that the 7-second tick of its child (ColiderCreateCar) spawns from, and a
// capsule that marks the clean-up area of DeleteCarTrafficObjects. The capsule is only a shape: it
// is kept switched off so that it never touches or triggers anything on the car it rides on.
#include "engine/core/Component.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/traffic/TrafficSpawn.h"

class TriggerCreateCarTraffic : public engine::Component {
public:
    engine::Ref<engine::CapsuleCollider> CapsuleCollider;
    int TedadCarObj = 0;
    traffic::CarTemplates CarTraffic;

    // Deletes every traffic car outside the capsule's axis-aligned bounds.
    void DeleteCarTrafficObjects();
    // Counts the traffic cars into TedadCarObj.
    void TedadCarTraffic();
};
