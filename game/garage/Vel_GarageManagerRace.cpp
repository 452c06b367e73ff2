// Race set-up from the race data, and the launches from the garage.
#include "engine/core/Time.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/common/MenuObjects.h"
#include "game/flow/PlaySceneLauncher.h"
#include "game/garage/Vel_GarageManager.h"
#include "game/persistence/Pax_Preferences.h"

namespace {
// Keeps a value within 1 to limit, wrapping at both ends. Only the sign of step counts, as the
// move is one at a time. With a limit of 3, stepping up from 3 gives 1 and stepping down from 1
// gives 3.
int wrapStep(int value, int step, int limit) {
    if (step > 0) return value < limit ? value + 1 : 1;
    return value > 1 ? value - 1 : limit;
}

// Pays the base once, plus a multiple of it for each lap and each racer beyond the first. A base
// of 100 with 3 laps, 4 racers and multipliers 1 and 2 gives 200 + 600 + 100 = 900.
int prize(int base, int laps, int racers, int lapMultiplier, int racerMultiplier) {
    return lapMultiplier * (laps - 1) * base + racerMultiplier * (racers - 1) * base + base;
}
}  // namespace

void Vel_GarageManager::NextRace() {
    AudioMenuSelect();
    // Race numbers run from 0 to numberOfRaces - 1 and wrap: with 5 races, 4 is followed by 0.
    raceNumber = raceNumber >= races_->numberOfRaces - 1 ? 0 : raceNumber + 1;
}

void Vel_GarageManager::PreviousRace() {
    AudioMenuSelect();
    raceNumber = raceNumber <= 0 ? races_->numberOfRaces - 1 : raceNumber - 1;
}

void Vel_GarageManager::UnlockRaceButton() {
    refreshCurrency();
    if (currency < races_->unlockAmount[static_cast<std::size_t>(raceNumber)]) toggleNoCoinDialog();
}

void Vel_GarageManager::AcceptPurchaseUnlockRace() {
    const auto r = static_cast<std::size_t>(raceNumber);
    AudioMenuSelect();
    refreshCurrency();
    Pax_Preferences::SetCurrency(currency - races_->unlockAmount[r]);
    // The unlocking is recorded twice: the preference keeps it, and raceLocked is the flag
    // SelectRace tests, so the race can be started at once.
    Pax_Preferences::SetRaceLock(races_->raceNames[r], "UNLOCKED");
    races_->raceLocked[r] = false;
    UpdateCurrency();
    showPlainBalance();
}

void Vel_GarageManager::wrapLaps(int step) {
    const auto r = static_cast<std::size_t>(raceNumber);
    races_->raceLaps[r] = wrapStep(races_->raceLaps[r], step, races_->lapLimit[r]);
    // Must follow the change of raceLaps, since the prizes are worked out from the lap count held
    // there.
    CalculateRewardText();
    Pax_Preferences::SetRaceLaps(raceNumber, races_->raceLaps[r]);
}

void Vel_GarageManager::wrapRacers(int step) {
    const auto r = static_cast<std::size_t>(raceNumber);
    races_->numberOfRacers[r] = wrapStep(races_->numberOfRacers[r], step, races_->racerLimit[r]);
    CalculateRewardText();
}

void Vel_GarageManager::LapIncrease() { wrapLaps(1); }
void Vel_GarageManager::LapDecrease() { wrapLaps(-1); }
void Vel_GarageManager::NumberOfRacersIncrease() { wrapRacers(1); }
void Vel_GarageManager::NumberOfRacersDecrease() { wrapRacers(-1); }

void Vel_GarageManager::CalculateRewardText() {
    const RaceData& d = *races_;
    const auto r = static_cast<std::size_t>(raceNumber);
    // A completed race pays nothing more unless it is marked for unlimited rewards.
    const bool pays = Pax_Preferences::GetRaceStatus(d.raceNames[r]) != "COMPLETE" || d.unlimitedRewards[r];
    if (!pays) {
        firstPrize = secondPrize = thirdPrize = 0;
        return;
    }
    const int laps = d.raceLaps[r], racers = d.numberOfRacers[r];
    const int L = d.extraLapRewardMultiplier[r], R = d.extraRacerRewardMultiplier[r];
    firstPrize = prize(d.firstPrize[r], laps, racers, L, R);
    // A place pays only when there are enough racers to fill it: with 2 racers the third prize is
    // 0.
    secondPrize = racers > 1 ? prize(d.secondPrize[r], laps, racers, L, R) : 0;
    thirdPrize = racers > 2 ? prize(d.thirdPrize[r], laps, racers, L, R) : 0;
}

void Vel_GarageManager::SelectRace() {
    AudioMenuSelect();
    // A locked race stops here, after the sound but before anything is stored or loaded.
    if (races_->raceLocked[static_cast<std::size_t>(raceNumber)]) return;
    races_->vehicleNumber = vehicles_->currentVehicleNumber;
    Pax_Preferences::SetGameMode("SINGLE PLAYER");
    menu::show(uI.loadingWindow);
    Pax_Preferences::SetRaceNumber(raceNumber);
    // Stores the prizes as CalculateRewardText last left them; they are not worked out again here.
    Pax_Preferences::SetRaceReward(1, firstPrize);
    Pax_Preferences::SetRaceReward(2, secondPrize);
    Pax_Preferences::SetRaceReward(3, thirdPrize);
    // The race shown (its name and picture) is the one that loads: race r's scene is named like the
    // next-race names, r followed by the race's name (the map number named a championship round,
    // and "Level0" on a fresh install).
    const auto r = static_cast<std::size_t>(raceNumber);
    // Race 2 with the name "Dunes" would load the scene "2Dunes".
    menu::launchPlayScene(*this, std::to_string(raceNumber) + (r < races_->raceNames.size() ? races_->raceNames[r] : ""));
}

void Vel_GarageManager::LoadOpenWorldButton() {
    menu::show(uI.loadingWindow);
    Pax_Preferences::SetGameMode("SINGLE PLAYER");
    // Free driving starts in the first city ("Level1" is the first championship round).
    menu::launchPlayScene(*this, "FreeDrive1");
}

void Vel_GarageManager::Reload() {
    Pax_Preferences::SetHostDrop("SCENERELOADED");
    if (lobbyManager) scene().destroy(*lobbyManager);
}
