#pragma once
// The trigger box in front of a computer racer: raises forwardObstacle of the car's sensing while
// another car's collider stays inside it, and drops it when any collider leaves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/race/Vel_AIDetection.h"

class Vel_AIDetectionBox : public engine::Component {
public:
    engine::Ref<Vel_AIDetection> detection;

    void onCreate() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
