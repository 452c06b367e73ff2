#pragma once
// One racer's record in the race manager. Racer 0 is always the player; racer k >= 1 drives
// opponent car k - 1 of the opponent roster.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/Vel_AIHelper.h"

struct RacerInfo {
    std::string racerName;
    engine::Ref<engine::SceneObject> racer;
    int position = 1;
    int lap = 1;
    bool finishedRace = false;
    int finalStanding = 0;
    float finishTime = 0;
    engine::Ref<engine::SceneObject> currentWaypoint;
    int nextWP = 0;  // waypoints passed in this lap; the next one expected is nextWP + 1
    float checkpointDistance = 0;
    float positionScore = 0;
    float distanceScore = 0;
    float totalScore = 0;
    engine::Ref<Vel_AIHelper> aIHelper_Default;
    engine::Ref<engine::Rigidbody> rbody;
};
