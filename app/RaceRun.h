#pragma once
// One whole race with every car computer-driven, headless at the game's fixed 1/60 s frames, with its
// own engine and an in-memory preference store (a results-only race pays and stores nothing).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct RaceSetup {
    std::string track = "Race1";
    int cars = 5;
    int laps = 3;
    int difficulty = 2;
    std::uint64_t seed = 5489u;
    int car = 0;  // the player's car (its number in the roster)
    std::filesystem::path assetDir;
};

struct RacerResult {
    int racer = 0;  // 0 the player's car, k the k-th opponent
    std::string name;
    int place = 0;  // 0: did not finish
    float time = 0;
    std::vector<float> laps;
    float bestLap() const;
};

struct RaceResult {
    RaceSetup setup;
    bool loaded = false;
    bool finished = false;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    std::vector<RacerResult> racers;  // by finishing place, those who did not finish last
};

RaceResult runRace(const RaceSetup& setup);
