// Every operation of the facade: the exact key it composes, the type it stores and the value a
// reader gets before anything was written. The keys are the stored format of every player's progress.
#include "game/persistence/Pax_Preferences.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/PreferenceStore.h"
#include "tests/prefs/PreferencePrinting.h"

namespace {
using engine::PreferenceValue;
using P = Pax_Preferences;

struct KeyCase {
    const char* operation;
    std::string key;
    std::function<void()> write;            // writes `written`
    PreferenceValue written;
    std::function<PreferenceValue()> read;  // null for operations that only write
    PreferenceValue absent;                 // what read yields on a fresh store
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.operation; }

PreferenceValue text(const char* value) { return std::string(value); }

const std::vector<KeyCase> keyCases = {
    {"Currency", "Currency", [] { P::SetCurrency(25000); }, 25000, [] { return PreferenceValue(P::GetCurrency()); }, 0},
    {"VehicleNumber", "Vehicle Number", [] { P::SetVehicleNumber(4); }, 4,
     [] { return PreferenceValue(P::GetVehicleNumber()); }, 0},
    // No space between the fixed text and the number.
    {"VehicleLock", "Vehicle Lock3", [] { P::SetVehicleLock(3, "UNLOCKED"); }, text("UNLOCKED"),
     [] { return PreferenceValue(P::GetVehicleLock(3)); }, text("LOCKED")},
    {"VehicleTopSpeedLevel", "Vehicle Top Speed Level2", [] { P::SetVehicleTopSpeedLevel(2, 9); }, 9,
     [] { return PreferenceValue(P::GetVehicleTopSpeedLevel(2)); }, 0},
    {"VehicleAccelerationLevel", "Vehicle Acceleration Level0", [] { P::SetVehicleAccelerationLevel(0, 1); }, 1,
     [] { return PreferenceValue(P::GetVehicleAccelerationLevel(0)); }, 0},
    {"VehicleBrakePowerLevel", "Vehicle Brake Power Level9", [] { P::SetVehicleBrakePowerLevel(9, 5); }, 5,
     [] { return PreferenceValue(P::GetVehicleBrakePowerLevel(9)); }, 0},
    {"VehicleTireTractionLevel", "Vehicle Tire Traction Level10", [] { P::SetVehicleTireTractionLevel(10, 3); }, 3,
     [] { return PreferenceValue(P::GetVehicleTireTractionLevel(10)); }, 0},
    {"VehicleSteerSensitivityLevel", "Vehicle Steer Sensitivity Level1",
     [] { P::SetVehicleSteerSensitivityLevel(1, 7); }, 7,
     [] { return PreferenceValue(P::GetVehicleSteerSensitivityLevel(1)); }, 0},
    {"VehicleBodyColor", "Red 0", [] { P::SetVehicleBodyColor("Red", 0, 0.25f); }, 0.25f,
     [] { return PreferenceValue(P::GetVehicleBodyColor("Red", 0, 0.9f)); }, 0.9f},
    {"VehicleNeonLightColor", "Red Neon Light 0", [] { P::SetVehicleNeonLightColor("Red", 0, 0.5f); }, 0.5f,
     [] { return PreferenceValue(P::GetVehicleNeonLightColor("Red", 0, 0.1f)); }, 0.1f},
    {"VehicleBrakeColor", "Green Brake 7", [] { P::SetVehicleBrakeColor("Green", 7, 1.0f); }, 1.0f,
     [] { return PreferenceValue(P::GetVehicleBrakeColor("Green", 7, 0.3f)); }, 0.3f},
    {"VehicleRimColor", "Blue Rim 12", [] { P::SetVehicleRimColor("Blue", 12, 0.0f); }, 0.0f,
     [] { return PreferenceValue(P::GetVehicleRimColor("Blue", 12, 0.6f)); }, 0.6f},
    {"VehicleGlassColor", "Alpha Glass 0", [] { P::SetVehicleGlassColor("Alpha", 0, 0.7f); }, 0.7f,
     [] { return PreferenceValue(P::GetVehicleGlassColor("Alpha", 0, 0.4f)); }, 0.4f},
    {"GameMode", "Game Mode", [] { P::SetGameMode("SINGLE PLAYER"); }, text("SINGLE PLAYER"),
     [] { return PreferenceValue(P::GetGameMode()); }, text("SINGLE PLAYER")},
    {"RaceNumber", "Race Number", [] { P::SetRaceNumber(2); }, 2, [] { return PreferenceValue(P::GetRaceNumber()); }, 0},
    {"NumberOfRaces", "Number Of Races", [] { P::SetNumberOfRaces(3); }, 3, nullptr, 0},
    {"RaceName", "Race Name1", [] { P::SetRaceName(1, "Canyon Ring"); }, text("Canyon Ring"), nullptr, 0},
    {"RaceLock", "Race LockCanyon Ring", [] { P::SetRaceLock("Canyon Ring", "UNLOCKED"); }, text("UNLOCKED"),
     [] { return PreferenceValue(P::GetRaceLock("Canyon Ring")); }, text("LOCKED")},
    // No separators at all around the race name.
    {"RaceStatus", "RaceNStatus", [] { P::SetRaceStatus("N", "COMPLETE"); }, text("COMPLETE"),
     [] { return PreferenceValue(P::GetRaceStatus("N")); }, text("")},
    {"RaceLaps", "Race 2 Laps", [] { P::SetRaceLaps(2, 3); }, 3, [] { return PreferenceValue(P::GetRaceLaps(2, 1)); }, 1},
    // A space before the number.
    {"RaceReward", "Race Reward 1", [] { P::SetRaceReward(1, 4500); }, 4500,
     [] { return PreferenceValue(P::GetRaceReward(1, 1500)); }, 1500},
    {"BestRaceTime", "Best Race Time 0", [] { P::SetBestRaceTime(0, 83.5f); }, 83.5f,
     [] { return PreferenceValue(P::GetBestRaceTime(0, 9999.99f)); }, 9999.99f},
    {"MobileSteeringType", "Mobile Steering Type", [] { P::SetMobileSteeringType(2); }, 2,
     [] { return PreferenceValue(P::GetMobileSteeringType()); }, 0},
    {"QualitySettings", "Quality Settings", [] { P::SetQualitySettings(1); }, 1, nullptr, 0},
    {"Transmission", "Transmission", [] { P::SetTransmission("Auto"); }, text("Auto"), nullptr, 0},
    {"HostDrop", "Host Drop", [] { P::SetHostDrop("SCENERELOADED"); }, text("SCENERELOADED"), nullptr, 0},
};

class PaxPreferencesKey : public ::testing::TestWithParam<KeyCase> {
protected:
    void SetUp() override { engine::installPreferences(nullptr); }
    void TearDown() override { engine::installPreferences(nullptr); }
};

TEST_P(PaxPreferencesKey, ComposesTheKeyStoresTheTypeAndDefaults) {
    const KeyCase& c = GetParam();
    if (c.read) {
        EXPECT_EQ(c.read(), c.absent);
    }
    c.write();
    EXPECT_EQ(engine::preferences().keys(), (std::vector<engine::PreferenceEntry>{{c.key, c.written}}));
    if (c.read) {
        EXPECT_EQ(c.read(), c.written);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, PaxPreferencesKey, ::testing::ValuesIn(keyCases),
                         [](const auto& info) { return std::string(info.param.operation); });

class PaxPreferences : public PaxPreferencesKey {};

// Nothing writes these two keys, so their readers always see the default.
TEST_F(PaxPreferences, AudioReadsOnAndBestLapTimeItsDefault) {
    EXPECT_EQ(P::GetAudio(), "ON");
    EXPECT_EQ(P::GetBestLapTime(1, 9999.99f), 9999.99f);
    engine::preferences().setString("Audio", "OFF");
    engine::preferences().setFloat("Best Lap Time 1", 61.0f);
    EXPECT_EQ(P::GetAudio(), "OFF");
    EXPECT_EQ(P::GetBestLapTime(1, 9999.99f), 61.0f);
}

// Spending down to exactly 0 reads 0 again, which is what lets the garage grant the starting amount.
TEST_F(PaxPreferences, CurrencyChangesAreReadBackAtOnce) {
    P::SetCurrency(P::GetCurrency() + 1000);
    P::SetCurrency(P::GetCurrency() - 1000);
    EXPECT_EQ(P::GetCurrency(), 0);
    EXPECT_TRUE(engine::preferences().hasKey("Currency"));
}

// A key written with another type by someone else reads as the default instead of failing.
TEST_F(PaxPreferences, AKeyOfAnotherTypeReadsAsTheDefault) {
    engine::preferences().setString("Currency", "lots");
    engine::preferences().setInt("Vehicle Lock1", 1);
    EXPECT_EQ(P::GetCurrency(), 0);
    EXPECT_EQ(P::GetVehicleLock(1), "LOCKED");
}

// A stored car number the roster does not have (edited store, older roster) falls back to car 0.
TEST_F(PaxPreferences, AVehicleNumberOutsideTheRosterReadsAsTheFirstCar) {
    for (int stored : {-1, 10, 99}) {
        P::SetVehicleNumber(stored);
        EXPECT_EQ(P::GetVehicleNumber(), 0) << stored;
    }
    P::SetVehicleNumber(9);
    EXPECT_EQ(P::GetVehicleNumber(), 9);
}

}  // namespace
