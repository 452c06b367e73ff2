// Broken design data fails at load with a message naming the file and the field.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/JsonFile.h"
#include "game/persistence/DesignData.h"
#include "game/persistence/Pax_Preferences.h"
#include "tests/prefs/ScratchDirectory.h"

namespace {
using engine::Json;

// One way to break a shipped asset. The asset name selects both the file to start from and the
// type to read it as, damage edits the parsed document, and mentions is text the error must
// contain.
struct BrokenAsset {
    const char* name;
    const char* asset;
    std::function<void(Json&)> damage;
    std::string mentions;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenAsset& c, std::ostream* out) { *out << c.name; }

// Drops the last entry of a list. The list must not be empty, since size() - 1 would wrap around
// to a huge index.
void shorten(Json& document, const char* list) { document[list].erase(document[list].size() - 1); }

// Reads the asset named by the case, whichever type it is.
void readAs(const std::string& asset, const std::filesystem::path& file) {
    // The type is a template argument and cannot be picked by a string at run time, hence the
    // chain. A case for another asset needs its own branch. What is read is dropped, as only the
    // exception matters to the caller.
    if (asset == "PlayableVehicles") designdata::read<PlayableVehicles>(file);
    else if (asset == "RaceData") designdata::read<RaceData>(file);
    else if (asset == "OpponentVehicles") designdata::read<OpponentVehicles>(file);
    else if (asset == "InputData") designdata::read<InputData>(file);
    else FAIL() << "no reader for " << asset;
}

class DesignDataRejects : public ::testing::TestWithParam<BrokenAsset> {};

// Starts from the shipped asset and applies a single damage, so the rejection can be put down to
// that change. The damaged copy goes to a scratch file and the shipped one is left alone.
TEST_P(DesignDataRejects, NamingFileAndField) {
    const BrokenAsset& c = GetParam();
    Json document = engine::readJsonAsset(designdata::assetFiles(), designdata::fileOf(c.asset));
    c.damage(document);
    const auto file = laneway::testing::scratchDirectory() / (std::string(c.asset) + ".json");
    std::ofstream(file) << document.dump(2);
    try {
        readAs(c.asset, file);
        // Reached only if the reader threw nothing. FAIL returns from the test and does not throw,
        // so the handler below does not see it; an exception of another type passes the handler
        // and fails the test as well.
        FAIL() << "accepted";
    } catch (const engine::ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    }
}

// The expected texts depend on the shipped sizes. The price list has 10 entries, so shortening it
// gives "has 9 entries but numberOfCars is 10", and readyTime goes from 3 to 2. Adding a car or
// race to the data means updating these rows. The lambda at the end turns each case's name into
// the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, DesignDataRejects,
    ::testing::Values(
        BrokenAsset{"MissingField", "PlayableVehicles", [](Json& d) { d.erase("manual"); }, "\"manual\""},
        BrokenAsset{"UnknownField", "PlayableVehicles", [](Json& d) { d["turbo"] = true; }, "\"turbo\""},
        BrokenAsset{"WrongType", "PlayableVehicles", [](Json& d) { d["startingCurrency"] = "5000"; },
                    "\"startingCurrency\""},
        BrokenAsset{"ShortPerCarList", "PlayableVehicles", [](Json& d) { shorten(d, "price"); },
                    "\"price\": has 9 entries but numberOfCars is 10"},
        BrokenAsset{"MoreCarsThanNames", "PlayableVehicles", [](Json& d) { d["numberOfCars"] = 11; },
                    "numberOfCars is 11"},
        BrokenAsset{"ShortUpgradeTable", "PlayableVehicles",
                    [](Json& d) { d["vehicleUpgrades"][4]["topSpeed"].erase(9); }, "vehicleUpgrades[4].topSpeed"},
        BrokenAsset{"BadColour", "PlayableVehicles", [](Json& d) { d["defaultBodyColors"][2] = "blue"; },
                    "defaultBodyColors[2]"},
        BrokenAsset{"UnknownSpeedUnit", "PlayableVehicles", [](Json& d) { d["speedometerType"][0] = "Knots"; },
                    "speedometerType[0]"},
        BrokenAsset{"ShortPerRaceList", "RaceData", [](Json& d) { shorten(d, "readyTime"); },
                    "\"readyTime\": has 2 entries but numberOfRaces is 3"},
        BrokenAsset{"NegativeRaceCount", "RaceData", [](Json& d) { d["numberOfRaces"] = -1; },
                    "\"numberOfRaces\": must be at least 1"},
        BrokenAsset{"TwoRewardPlaces", "RaceData", [](Json& d) { shorten(d, "raceRewards"); }, "\"raceRewards\""},
        BrokenAsset{"UnknownSwitch", "RaceData", [](Json& d) { d["autoUnlockNextRace"] = "Maybe"; },
                    "\"autoUnlockNextRace\""},
        BrokenAsset{"OpponentWithoutColour", "OpponentVehicles", [](Json& d) { shorten(d, "opponentBodyColors"); },
                    "\"opponentBodyColors\""},
        BrokenAsset{"UnknownButton", "InputData", [](Json& d) { d["_nitroJoystick"] = "JoystickButton20"; },
                    "\"_nitroJoystick\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignDataLoading, ABrokenJsonFileIsNamed) {
    const auto file = laneway::testing::scratchDirectory() / "RaceData.json";
    // The text stops after a comma, so parsing itself fails before any field can be checked.
    std::ofstream(file) << "{\"numberOfRaces\": 3,";
    EXPECT_THROW(
        {
            try {
                designdata::read<RaceData>(file);
            } catch (const engine::ContentError& error) {
                EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
                // The message is checked in the inner handler, and the exception is then passed
                // on, because EXPECT_THROW reports a failure if none leaves its block.
                throw;
            }
        },
        engine::ContentError);
}

// A number beyond the range of a double is reported by the JSON library in its own way: still a
// content error naming the file, never an abort.
TEST(DesignDataLoading, ANumberBeyondRangeIsAContentError) {
    // The damage is made in the text, not in a parsed document as above, because 1e400 is past the
    // largest double, about 1.8e308, and could not be held as a value to write out.
    std::string text = designdata::assetFiles().read(designdata::fileOf("RaceData")).value();
    const std::string count = "\"numberOfRaces\": 3";
    // The search depends on the exact spacing and count in the shipped file. If it found nothing,
    // replace would be given an invalid position and throw, so the test stops here with a clear
    // failure.
    ASSERT_NE(text.find(count), std::string::npos);
    text.replace(text.find(count), count.size(), "\"numberOfRaces\": 1e400");
    const auto file = laneway::testing::scratchDirectory() / "RaceData.json";
    std::ofstream(file) << text;
    try {
        designdata::read<RaceData>(file);
        FAIL() << "accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

}  // namespace
