#pragma once
// Long races on a real track with every car computer-driven, watching each car for driving against
// the course: the soak behind the wrong-way checks (a short run in whole_race_tests, the full twenty
// minutes on every track in build/release/bench/race/race_soak).
#include <string>
#include <vector>

namespace race::soak {

struct CarRecord {
    std::string name;
    float longestWrongWay = 0;  // seconds in a row moving more than 120 degrees against the course
    float wrongWayTotal = 0;
    int placedBack = 0;         // jumps of more than 8 m in one physics step
};

struct SoakResult {
    bool loaded = false;
    float simulatedSeconds = 0;
    std::vector<CarRecord> cars;
    float longestWrongWay() const;
};

// Races `cars` computer-driven cars (the player's included) at `difficulty` on `track` for
// `seconds` of game time, with more laps than fit in it.
SoakResult soakRace(const std::string& track, int cars, int difficulty, float seconds);

}  // namespace race::soak
