#pragma once
// The ghost laps of a race: the recorder of the player's laps and the ghost car of the track's
// best lap, both on the race manager's object. The ghost car shows while the stored preference
// "GhostCar" is not 0 (int; 1 by default, the Settings toggle writes it).
#include "engine/core/SceneObject.h"

inline constexpr const char* kGhostCarPreference = "GhostCar";

void addGhostLaps(engine::SceneObject& raceManager);
