#pragma once
// The races: names, laps, racers, prizes and unlocking. Lists marked per race are indexed by the
// race number; fields marked run-time are overwritten while playing. Fields in their authored order.
#include <string>
#include <vector>

#include "engine/core/FieldCodecFwd.h"
#include "game/persistence/ResourceKinds.h"

enum class GameType { Circuit = 0, PointToPoint = 1, Elimination = 2, TimeAttack = 3, TimeTrial = 4 };
enum class Switch { Off = 0, On = 1 };

struct RaceData {
    int numberOfRaces = 0;
    std::vector<std::string> raceNames;                             // per race
    std::vector<engine::Resource<engine::Texture>> raceImages;      // per race, preview picture
    std::vector<GameType> gameType;                                 // per race
    std::vector<bool> raceLocked;                                   // per race
    std::vector<int> unlockAmount;                                  // per race, coins to unlock it
    std::vector<bool> unlimitedRewards;                             // per race
    std::vector<int> firstPrize;                                    // per race
    std::vector<int> secondPrize;                                   // per race
    std::vector<int> thirdPrize;                                    // per race
    int raceNumber = 0;                                             // run-time
    std::vector<int> raceLaps;                                      // per race
    std::vector<int> lapLimit;                                      // per race
    std::vector<int> raceRewards;                                   // prizes for places 1, 2, 3
    std::vector<int> numberOfRacers;                                // per race, player included
    std::vector<int> racerLimit;                                    // per race
    int vehicleNumber = 0;                                          // run-time
    float bestRaceTime = 0;                                         // run-time
    float bestLapTime = 0;                                          // run-time
    int currency = 0;                                               // run-time
    Switch purchaseLevelUnlock = Switch::Off;
    Switch autoUnlockNextRace = Switch::Off;
    std::string lockButtonText;
    float wrongWayDelay = 0;                                        // seconds
    std::vector<float> readyTime;                                   // per race, seconds before the start
    std::vector<int> extraLapRewardMultiplier;                      // per race
    std::vector<int> extraRacerRewardMultiplier;                    // per race
    std::vector<bool> showWaypoints;                                // per race
    std::vector<bool> showWaypointArrow;                            // per race

    static constexpr int rewardPlaces = 3;

    // Every per-race list covers numberOfRaces, raceRewards the three places. Throws ContentError.
    void validate(const engine::ReadContext& context) const;
};
