/*
 * Entering the trigger volume is what moves a traffic car along the network: the handler filters
 * by tag, then either deletes the car or writes the next target and speed cap into its AI_CarMove.
 * The spawn flag plays no part in routing; a scheduled operation clears it.
 */
#include "game/traffic/TargetSystemTraffic.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/traffic/AI_CarMove.h"
#include "game/traffic/TrafficTags.h"

namespace {
constexpr float kSpawnBlockSeconds = 4;
constexpr float kForkSlowDown = 3;
}

LANEWAY_COMPONENT(TargetSystemTraffic) {
    t.field("Target1", &TargetSystemTraffic::Target1);
    t.field("Target2", &TargetSystemTraffic::Target2);
    t.field("IsDubleTarget", &TargetSystemTraffic::IsDubleTarget);
    t.field("FinishTarget", &TargetSystemTraffic::FinishTarget);
    t.field("IsCreateCar", &TargetSystemTraffic::IsCreateCar);
    t.operation("InvoleIsCreateFalse", &TargetSystemTraffic::InvoleIsCreateFalse);
    t.operation("IsCreateSetFalse", &TargetSystemTraffic::IsCreateSetFalse);
}

void TargetSystemTraffic::InvoleIsCreateFalse() { schedule("IsCreateSetFalse", kSpawnBlockSeconds); }

void TargetSystemTraffic::IsCreateSetFalse() { IsCreateCar = false; }

void TargetSystemTraffic::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag(traffic::kTrafficCarTag)) return;
    route(other.object());
}

// A car slows to a third at each fork and gets its cruising speed back at the next plain point.
// Cars of the older driver (no AI_CarMove) pass through.
void TargetSystemTraffic::route(engine::SceneObject& car) {
    // Tested before the fork, so a missing Target1 ends the route there too, even if Target2 is
    // set.
    if (!Target1 || FinishTarget) {
        scene().destroy(car);
        return;
    }
    AI_CarMove* driver = car.getComponent<AI_CarMove>();
    if (IsDubleTarget) {
        if (!Target2) {
            scene().destroy(car);
            return;
        }
        if (!driver) return;
        // The current cap is divided, so forks in a row compound: 60 becomes 20, then about 6.7,
        // until a plain point restores RandMaxSpeed.
        driver->m_Topspeed /= kForkSlowDown;
        // The draw is 1 or 2, so both branches are equally likely.
        driver->target = engine().random().range(1, 3) == 1 ? Target1 : Target2;
        return;
    }
    if (!driver) return;
    driver->m_Topspeed = driver->RandMaxSpeed;
    driver->target = Target1;
}
