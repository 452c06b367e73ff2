/*
 * Registers the members of RacerInfo under text names, so the engine can reach a racer's record as
 * named fields.
 */
#include "game/race/RacerInfo.h"

#include "engine/core/FieldCodec.h"

// Four of these are Refs to scene objects or components (racer, currentWaypoint, aIHelper_Default
// and rbody); the others are plain values. A new member needs its own line.
LANEWAY_STRUCT(RacerInfo) {
    t.field("racerName", &RacerInfo::racerName);
    t.field("racer", &RacerInfo::racer);
    t.field("position", &RacerInfo::position);
    t.field("lap", &RacerInfo::lap);
    t.field("finishedRace", &RacerInfo::finishedRace);
    t.field("finalStanding", &RacerInfo::finalStanding);
    t.field("finishTime", &RacerInfo::finishTime);
    t.field("currentWaypoint", &RacerInfo::currentWaypoint);
    t.field("nextWP", &RacerInfo::nextWP);
    t.field("checkpointDistance", &RacerInfo::checkpointDistance);
    t.field("positionScore", &RacerInfo::positionScore);
    t.field("distanceScore", &RacerInfo::distanceScore);
    t.field("totalScore", &RacerInfo::totalScore);
    t.field("aIHelper_Default", &RacerInfo::aIHelper_Default);
    t.field("rbody", &RacerInfo::rbody);
}
