/*
 * Maps each typed getter and setter to one key of the preference store and forwards the
 * design-data accessors to designdata. Per-car and per-race keys are built by the key helpers, so
 * a getter and its setter must compose exactly the same text or the saved value is not found
 * again. Getters supply a default for a key that was never written, either fixed here or passed by
 * the caller. Setters store what they are given without a range check; the selected car number is
 * the one value checked on reading, against the roster.
 */
#include "game/persistence/Pax_Preferences.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/persistence/DesignData.h"

namespace {
// Keys are plain concatenations: no separator beyond the spaces inside the fixed texts.
std::string key(const std::string& text, int number) { return text + std::to_string(number); }
// For keys with the number in the middle: "Race ", 2 and " Laps" give "Race 2 Laps".
std::string key(const std::string& before, int number, const std::string& after) {
    return before + std::to_string(number) + after;
}

// Fetches the store on each call instead of keeping a reference of its own.
engine::PreferenceStore& store() { return engine::preferences(); }
}  // namespace

int Pax_Preferences::GetCurrency() { return store().getInt("Currency", 0); }
void Pax_Preferences::SetCurrency(int value) { store().setInt("Currency", value); }
// A stored number outside the roster (an edited or stale store) falls back to the first car, which
// every player owns, so that no scene is left without a car.
int Pax_Preferences::GetVehicleNumber() {
    // A store without the key gives car 0, which passes the range check below whenever the roster
    // has a car.
    const int stored = store().getInt("Vehicle Number", 0);
    const auto vehicles = playableVehicles();
    // Without a roster there is nothing to check against, so the stored number is returned as it
    // is. With numberOfCars at 3, the numbers 0 to 2 pass, while 3 and -1 fall through to the
    // warning.
    if (!vehicles || (stored >= 0 && stored < vehicles->numberOfCars)) return stored;
    engine::log::warning("the stored \"Vehicle Number\" " + std::to_string(stored) +
                         " is not a car of the roster; using car 0");
    // The stored number is left alone, so the warning comes back on each call until a valid number
    // is set.
    return 0;
}
// Takes any number; one outside the roster is only caught when GetVehicleNumber reads it.
void Pax_Preferences::SetVehicleNumber(int value) { store().setInt("Vehicle Number", value); }

// A car with no entry reads as "LOCKED", whatever its number. The key has no space before the
// number: car 3 is "Vehicle Lock3".
std::string Pax_Preferences::GetVehicleLock(int vehicleNumber) {
    return store().getString(key("Vehicle Lock", vehicleNumber), "LOCKED");
}
void Pax_Preferences::SetVehicleLock(int vehicleNumber, const std::string& value) {
    store().setString(key("Vehicle Lock", vehicleNumber), value);
}

// The five upgrade getters share one pattern: the level of one car under its own key, 0 when
// nothing is stored. Car 2 reads "Vehicle Top Speed Level2" here. The 0 to 9 range is not enforced
// on reading or writing, so a caller that uses the level as an index has to check it.
int Pax_Preferences::GetVehicleTopSpeedLevel(int vehicleNumber) {
    return store().getInt(key("Vehicle Top Speed Level", vehicleNumber), 0);
}
void Pax_Preferences::SetVehicleTopSpeedLevel(int vehicleNumber, int value) {
    store().setInt(key("Vehicle Top Speed Level", vehicleNumber), value);
}
int Pax_Preferences::GetVehicleAccelerationLevel(int vehicleNumber) {
    return store().getInt(key("Vehicle Acceleration Level", vehicleNumber), 0);
}
void Pax_Preferences::SetVehicleAccelerationLevel(int vehicleNumber, int value) {
    store().setInt(key("Vehicle Acceleration Level", vehicleNumber), value);
}
int Pax_Preferences::GetVehicleBrakePowerLevel(int vehicleNumber) {
    return store().getInt(key("Vehicle Brake Power Level", vehicleNumber), 0);
}
void Pax_Preferences::SetVehicleBrakePowerLevel(int vehicleNumber, int value) {
    store().setInt(key("Vehicle Brake Power Level", vehicleNumber), value);
}
int Pax_Preferences::GetVehicleTireTractionLevel(int vehicleNumber) {
    return store().getInt(key("Vehicle Tire Traction Level", vehicleNumber), 0);
}
void Pax_Preferences::SetVehicleTireTractionLevel(int vehicleNumber, int value) {
    store().setInt(key("Vehicle Tire Traction Level", vehicleNumber), value);
}
int Pax_Preferences::GetVehicleSteerSensitivityLevel(int vehicleNumber) {
    return store().getInt(key("Vehicle Steer Sensitivity Level", vehicleNumber), 0);
}
void Pax_Preferences::SetVehicleSteerSensitivityLevel(int vehicleNumber, int value) {
    store().setInt(key("Vehicle Steer Sensitivity Level", vehicleNumber), value);
}

// Each colour component is a float under its own key, so a full colour takes one call per
// component. The space is added to the colour name here: "Red" for car 2 gives "Red 2". The
// default comes from the caller, which lets an unpainted car fall back to its own colour.
float Pax_Preferences::GetVehicleBodyColor(const std::string& color, int vehicleNumber, float defaultValue) {
    return store().getFloat(key(color + " ", vehicleNumber), defaultValue);
}
void Pax_Preferences::SetVehicleBodyColor(const std::string& color, int vehicleNumber, float value) {
    store().setFloat(key(color + " ", vehicleNumber), value);
}
// The part name sits between colour and number, as in "Red Neon Light 2", which keeps these keys
// apart from the body's "Red 2". Brake, rim and glass follow the same pattern.
float Pax_Preferences::GetVehicleNeonLightColor(const std::string& color, int vehicleNumber, float defaultValue) {
    return store().getFloat(key(color + " Neon Light ", vehicleNumber), defaultValue);
}
void Pax_Preferences::SetVehicleNeonLightColor(const std::string& color, int vehicleNumber, float value) {
    store().setFloat(key(color + " Neon Light ", vehicleNumber), value);
}
float Pax_Preferences::GetVehicleBrakeColor(const std::string& color, int vehicleNumber, float defaultValue) {
    return store().getFloat(key(color + " Brake ", vehicleNumber), defaultValue);
}
void Pax_Preferences::SetVehicleBrakeColor(const std::string& color, int vehicleNumber, float value) {
    store().setFloat(key(color + " Brake ", vehicleNumber), value);
}
float Pax_Preferences::GetVehicleRimColor(const std::string& color, int vehicleNumber, float defaultValue) {
    return store().getFloat(key(color + " Rim ", vehicleNumber), defaultValue);
}
void Pax_Preferences::SetVehicleRimColor(const std::string& color, int vehicleNumber, float value) {
    store().setFloat(key(color + " Rim ", vehicleNumber), value);
}
// "Alpha" goes through the same path as the other components and gives "Alpha Glass 2" for car 2.
float Pax_Preferences::GetVehicleGlassColor(const std::string& color, int vehicleNumber, float defaultValue) {
    return store().getFloat(key(color + " Glass ", vehicleNumber), defaultValue);
}
void Pax_Preferences::SetVehicleGlassColor(const std::string& color, int vehicleNumber, float value) {
    store().setFloat(key(color + " Glass ", vehicleNumber), value);
}

// A store without the key counts as "SINGLE PLAYER", so callers never need to handle a missing
// mode.
std::string Pax_Preferences::GetGameMode() { return store().getString("Game Mode", "SINGLE PLAYER"); }
void Pax_Preferences::SetGameMode(const std::string& value) { store().setString("Game Mode", value); }
int Pax_Preferences::GetRaceNumber() { return store().getInt("Race Number", 0); }
void Pax_Preferences::SetRaceNumber(int value) { store().setInt("Race Number", value); }
void Pax_Preferences::SetNumberOfRaces(int value) { store().setInt("Number Of Races", value); }
// Stored by race number without a space, so race 2 is "Race Name2".
void Pax_Preferences::SetRaceName(int raceNumber, const std::string& value) {
    store().setString(key("Race Name", raceNumber), value);
}

// Locks and statuses are keyed by race name, not number. Reordering the races keeps them, while
// renaming a race leaves its old entry behind and reads as "LOCKED" again.
std::string Pax_Preferences::GetRaceLock(const std::string& raceName) {
    return store().getString("Race Lock" + raceName, "LOCKED");
}
void Pax_Preferences::SetRaceLock(const std::string& raceName, const std::string& value) {
    store().setString("Race Lock" + raceName, value);
}
// The name stands between the fixed texts without spaces: a race called "Harbor" uses
// "RaceHarborStatus". A race with no stored status gives an empty string.
std::string Pax_Preferences::GetRaceStatus(const std::string& raceName) {
    return store().getString("Race" + raceName + "Status", "");
}
void Pax_Preferences::SetRaceStatus(const std::string& raceName, const std::string& value) {
    store().setString("Race" + raceName + "Status", value);
}

// Laps and best times are keyed by race number, so they belong to a position in the race list
// rather than to a name.
int Pax_Preferences::GetRaceLaps(int raceNumber, int defaultValue) {
    return store().getInt(key("Race ", raceNumber, " Laps"), defaultValue);
}
void Pax_Preferences::SetRaceLaps(int raceNumber, int value) { store().setInt(key("Race ", raceNumber, " Laps"), value); }
// The key carries only the place, not the race: "Race Reward 1" is one shared entry, and setting
// it for another race overwrites it.
int Pax_Preferences::GetRaceReward(int rewardNumber, int defaultValue) {
    return store().getInt(key("Race Reward ", rewardNumber), defaultValue);
}
void Pax_Preferences::SetRaceReward(int rewardNumber, int value) { store().setInt(key("Race Reward ", rewardNumber), value); }
// The caller's default stands for a race without a time, so it should be a value the caller can
// tell from a real one.
float Pax_Preferences::GetBestRaceTime(int raceNumber, float defaultValue) {
    return store().getFloat(key("Best Race Time ", raceNumber), defaultValue);
}
// Overwrites without comparing; the caller decides whether the new time is better.
void Pax_Preferences::SetBestRaceTime(int raceNumber, float value) {
    store().setFloat(key("Best Race Time ", raceNumber), value);
}
float Pax_Preferences::GetBestLapTime(int raceNumber, float defaultValue) {
    return store().getFloat(key("Best Lap Time ", raceNumber), defaultValue);
}

int Pax_Preferences::GetMobileSteeringType() { return store().getInt("Mobile Steering Type", 0); }
void Pax_Preferences::SetMobileSteeringType(int value) { store().setInt("Mobile Steering Type", value); }
void Pax_Preferences::SetQualitySettings(int value) { store().setInt("Quality Settings", value); }
void Pax_Preferences::SetTransmission(const std::string& value) { store().setString("Transmission", value); }
// Audio counts as "ON" until a value is stored.
std::string Pax_Preferences::GetAudio() { return store().getString("Audio", "ON"); }
void Pax_Preferences::SetHostDrop(const std::string& value) { store().setString("Host Drop", value); }

// These accessors return shared pointers that can be null, so test the result before use, as
// GetVehicleNumber does with the roster.
std::shared_ptr<RaceData> Pax_Preferences::raceData() { return designdata::get<RaceData>(); }
std::shared_ptr<PreferencesData> Pax_Preferences::preferencesData() { return designdata::get<PreferencesData>(); }
std::shared_ptr<PlayableVehicles> Pax_Preferences::playableVehicles() { return designdata::get<PlayableVehicles>(); }
std::shared_ptr<OpponentVehicles> Pax_Preferences::opponentVehicles() { return designdata::get<OpponentVehicles>(); }
std::shared_ptr<InputData> Pax_Preferences::inputData() { return designdata::get<InputData>(); }
std::shared_ptr<DebugData> Pax_Preferences::debugData() { return designdata::get<DebugData>(); }
std::shared_ptr<AudioData> Pax_Preferences::audioData() { return designdata::get<AudioData>(); }
