/*
 * Groups the scene objects, texts and circuit that the race manager works with into one plain
 * struct. It has no behaviour of its own and holds the objects through Refs.
 */
#pragma once
// The head-up display and results widgets the race manager keeps current.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A declaration is enough for the Ref below; code that uses the circuit's members must include its
// header.
class Vel_WaypointCircuit;

struct ManagerReference {
    engine::Ref<engine::SceneObject> managerCamera;
    engine::Ref<engine::SceneObject> nextLevelButton;
    engine::Ref<engine::SceneObject> cameraSwitchButton;
    engine::Ref<engine::SceneObject> pauseButton;
    engine::Ref<engine::SceneObject> miniMap;
    engine::Ref<engine::SceneObject> miniMapBorder;
    engine::Ref<Vel_WaypointCircuit> waypointCircut;
    // Nothing here ties the length of this list to that of positionObject, so check each one's
    // size before indexing it.
    std::vector<engine::Ref<engine::Text>> positionText;            // leaderboard rows
    std::vector<engine::Ref<engine::RectTransform>> positionObject;  // leaderboard row objects
    std::vector<engine::Vector2> displayPositions;                  // not consulted
    engine::Ref<engine::Text> playerPositionText;
    engine::Ref<engine::Text> playerLapText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> completeTime;
    engine::Ref<engine::Text> finalStanding;
    engine::Ref<engine::Text> rewardText;
};
