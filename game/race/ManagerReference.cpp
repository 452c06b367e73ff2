/*
 * Registers the members of ManagerReference under text names, so the engine can reach them as
 * named fields of data.
 */
#include "game/race/ManagerReference.h"

#include "engine/core/FieldCodec.h"
#include "game/race/Vel_WaypointCircuit.h"

// The name in quotes is separate from the C++ member: renaming one leaves the other as it was, and
// a new member has no name until it gets a line here.
LANEWAY_STRUCT(ManagerReference) {
    t.field("managerCamera", &ManagerReference::managerCamera);
    t.field("nextLevelButton", &ManagerReference::nextLevelButton);
    t.field("cameraSwitchButton", &ManagerReference::cameraSwitchButton);
    t.field("pauseButton", &ManagerReference::pauseButton);
    t.field("miniMap", &ManagerReference::miniMap);
    t.field("miniMapBorder", &ManagerReference::miniMapBorder);
    // Data that names this field must use the same spelling as the key.
    t.field("waypointCircut", &ManagerReference::waypointCircut);
    t.field("positionText", &ManagerReference::positionText);
    t.field("positionObject", &ManagerReference::positionObject);
    t.field("displayPositions", &ManagerReference::displayPositions);
    t.field("playerPositionText", &ManagerReference::playerPositionText);
    t.field("playerLapText", &ManagerReference::playerLapText);
    t.field("timerText", &ManagerReference::timerText);
    t.field("completeTime", &ManagerReference::completeTime);
    t.field("finalStanding", &ManagerReference::finalStanding);
    t.field("rewardText", &ManagerReference::rewardText);
}
