#pragma once
// The ghost laps of a race: the recorder of the player's laps and the ghost car of the track's
// best lap, both on the race manager's object. The ghost car shows while the stored preference
// "GhostCar" is not 0 (int; 1 by default, the Settings toggle writes it). With "GhostPerCar" not 0
// (int; 0 by default, its own Settings toggle) each car's best lap on the track is kept as well and
// the ghost is the best lap in the car the player drives.
#include <string>

#include "engine/core/SceneObject.h"

struct GhostLap;

inline constexpr const char* kGhostCarPreference = "GhostCar";
inline constexpr const char* kGhostPerCarPreference = "GhostPerCar";

void addGhostLaps(engine::SceneObject& raceManager);

// The lap the ghost drives on this track for a player in this car, or nothing.
const GhostLap* bestGhostLap(const std::string& track, const std::string& car);
// A completed lap goes to the track's best laps and, when the player keeps them, the car's.
void offerGhostLap(const GhostLap& lap);
