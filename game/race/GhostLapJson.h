#pragma once
// Ghost laps as JSON, for `laneway ghost export` and `import`:
//   {"format": "laneway ghost laps", "version": 1, "laps": [{"track": "Race1", "car": "Kestrel",
//    "lapTime": 61.2, "splits": [...], "samples": [{"time": 0, "position": [x, y, z],
//    "rotation": [x, y, z, w], "steer": 0, "spin": [a, b, c, d], "brake": false, "nitro": false}, ...]}]}
#include <string>
#include <vector>

#include "game/race/GhostLap.h"

std::string ghostLapsToJson(const std::vector<GhostLap>& laps);
// Reads and checks every lap before returning any; throws BadGhostLap naming the lap and the field.
std::vector<GhostLap> ghostLapsFromJson(const std::string& text);
