#pragma once
// Typed access to the persisted progress over the preference store, with keys composed from fixed
// texts and numbers by plain concatenation, and the accessors of the seven design-data assets.
// Every operation reads or writes exactly one key and caches nothing.
#include <memory>
#include <string>

#include "game/persistence/AudioData.h"
#include "game/persistence/DebugData.h"
#include "game/persistence/InputData.h"
#include "game/persistence/OpponentVehicles.h"
#include "game/persistence/PlayableVehicles.h"
#include "game/persistence/PreferencesData.h"
#include "game/persistence/RaceData.h"

class Pax_Preferences {
public:
    Pax_Preferences() = delete;

    static int GetCurrency();
    static void SetCurrency(int value);
    static int GetVehicleNumber();
    static void SetVehicleNumber(int value);
    // "LOCKED" until the car is bought, then "UNLOCKED".
    static std::string GetVehicleLock(int vehicleNumber);
    static void SetVehicleLock(int vehicleNumber, const std::string& value);

    // Upgrade levels 0 to 9.
    static int GetVehicleTopSpeedLevel(int vehicleNumber);
    static void SetVehicleTopSpeedLevel(int vehicleNumber, int value);
    static int GetVehicleAccelerationLevel(int vehicleNumber);
    static void SetVehicleAccelerationLevel(int vehicleNumber, int value);
    static int GetVehicleBrakePowerLevel(int vehicleNumber);
    static void SetVehicleBrakePowerLevel(int vehicleNumber, int value);
    static int GetVehicleTireTractionLevel(int vehicleNumber);
    static void SetVehicleTireTractionLevel(int vehicleNumber, int value);
    static int GetVehicleSteerSensitivityLevel(int vehicleNumber);
    static void SetVehicleSteerSensitivityLevel(int vehicleNumber, int value);

    // Colour components: color is "Red", "Green", "Blue", or "Alpha" for glass.
    static float GetVehicleBodyColor(const std::string& color, int vehicleNumber, float defaultValue);
    static void SetVehicleBodyColor(const std::string& color, int vehicleNumber, float value);
    static float GetVehicleNeonLightColor(const std::string& color, int vehicleNumber, float defaultValue);
    static void SetVehicleNeonLightColor(const std::string& color, int vehicleNumber, float value);
    static float GetVehicleBrakeColor(const std::string& color, int vehicleNumber, float defaultValue);
    static void SetVehicleBrakeColor(const std::string& color, int vehicleNumber, float value);
    static float GetVehicleRimColor(const std::string& color, int vehicleNumber, float defaultValue);
    static void SetVehicleRimColor(const std::string& color, int vehicleNumber, float value);
    static float GetVehicleGlassColor(const std::string& color, int vehicleNumber, float defaultValue);
    static void SetVehicleGlassColor(const std::string& color, int vehicleNumber, float value);

    static std::string GetGameMode();
    static void SetGameMode(const std::string& value);
    static int GetRaceNumber();
    static void SetRaceNumber(int value);
    static void SetNumberOfRaces(int value);
    static void SetRaceName(int raceNumber, const std::string& value);
    static std::string GetRaceLock(const std::string& raceName);
    static void SetRaceLock(const std::string& raceName, const std::string& value);
    static std::string GetRaceStatus(const std::string& raceName);
    static void SetRaceStatus(const std::string& raceName, const std::string& value);
    static int GetRaceLaps(int raceNumber, int defaultValue);
    static void SetRaceLaps(int raceNumber, int value);
    // rewardNumber is the place, 1 to 3.
    static int GetRaceReward(int rewardNumber, int defaultValue);
    static void SetRaceReward(int rewardNumber, int value);
    static float GetBestRaceTime(int raceNumber, float defaultValue);
    static void SetBestRaceTime(int raceNumber, float value);
    static float GetBestLapTime(int raceNumber, float defaultValue);

    static int GetMobileSteeringType();
    static void SetMobileSteeringType(int value);
    static void SetQualitySettings(int value);
    static void SetTransmission(const std::string& value);
    static std::string GetAudio();
    static void SetHostDrop(const std::string& value);

    // The design-data assets, loaded at first use and shared for the whole run; nothing when the
    // asset is missing or broken (the next call tries again).
    static std::shared_ptr<RaceData> raceData();
    static std::shared_ptr<PreferencesData> preferencesData();
    static std::shared_ptr<PlayableVehicles> playableVehicles();
    static std::shared_ptr<OpponentVehicles> opponentVehicles();
    static std::shared_ptr<InputData> inputData();
    static std::shared_ptr<DebugData> debugData();
    static std::shared_ptr<AudioData> audioData();
};
