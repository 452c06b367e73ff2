// The shipped design data loads and makes a game worth playing: a roster to work through, races
// that fit the race options, enough opponents for a full grid, and bindings for every action.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "game/persistence/Pax_Preferences.h"

namespace {

// A set keeps one of each value, so its size falls below the list's as soon as anything repeats:
// {5, 7, 5} gives 2 against 3.
template <class T>
bool allDistinct(const std::vector<T>& values) {
    return std::set<T>(values.begin(), values.end()).size() == values.size();
}

TEST(AuthoredData, EveryAssetLoads) {
    // The capture has to exist before the first access to see what loading logs. The empty-log
    // check at the end also fails an asset that loads but logs a message on the way.
    engine::LogCapture log;
    EXPECT_TRUE(Pax_Preferences::raceData());
    EXPECT_TRUE(Pax_Preferences::preferencesData());
    EXPECT_TRUE(Pax_Preferences::playableVehicles());
    EXPECT_TRUE(Pax_Preferences::opponentVehicles());
    EXPECT_TRUE(Pax_Preferences::inputData());
    EXPECT_TRUE(Pax_Preferences::debugData());
    EXPECT_TRUE(Pax_Preferences::audioData());
    EXPECT_EQ(log.text(), "");
}

TEST(AuthoredData, TheRosterIsAPathFromAFreeCarUpwards) {
    const auto cars = Pax_Preferences::playableVehicles();
    ASSERT_TRUE(cars);
    EXPECT_EQ(cars->numberOfCars, 10);
    EXPECT_TRUE(allDistinct(cars->vehicleNames));
    EXPECT_EQ(cars->price[0], 0);
    EXPECT_TRUE(std::is_sorted(cars->price.begin(), cars->price.end(), std::less_equal<>()));
    EXPECT_TRUE(allDistinct(cars->price));
    EXPECT_TRUE(cars->carUnlocked[0]);
    // Together with the line above, a count of one means that the first car is unlocked and no
    // other is.
    EXPECT_EQ(std::count(cars->carUnlocked.begin(), cars->carUnlocked.end(), true), 1);
    EXPECT_GT(cars->startingCurrency, 0);
    EXPECT_LT(cars->startingCurrency, cars->price[1]) << "the second car is earned, not given";
    EXPECT_EQ(cars->playerName, "Player");
    EXPECT_FALSE(cars->manual);
}

TEST(AuthoredData, EveryShopItemHasAPrice) {
    const auto cars = Pax_Preferences::playableVehicles();
    for (int price : {cars->paintPrice, cars->brakeColorPrice, cars->rimColorPrice, cars->glassColorPrice,
                      cars->glowPrice, cars->upgradeSpeedPrice, cars->upgradeAccelerationPrice,
                      cars->upgradeBrakesPrice, cars->upgradeTiresPrice, cars->upgradeSteeringPrice}) {
        EXPECT_GT(price, 0);
    }
}

TEST(AuthoredData, EachColourGroupOffersAtLeastEightSwatches) {
    const auto cars = Pax_Preferences::playableVehicles();
    // The loop goes over pointers so that the preset lists are not copied. Each list is checked by
    // itself, so a long one cannot make up for a short one.
    for (const auto* presets : {&cars->carBodyColorPreset, &cars->carGlassColorPreset, &cars->carBrakeColorPreset,
                                &cars->carRimColorPreset, &cars->carNeonColorPreset}) {
        EXPECT_GE(presets->size(), 8u);
    }
}

// One unit side by side in the garage and on the road: the whole roster shows km/h.
TEST(AuthoredData, EveryCarShowsKilometresPerHour) {
    // The shared pointer is gone after this statement, so the reference relies on the design-data
    // store still holding the asset.
    const auto& units = Pax_Preferences::playableVehicles()->speedometerType;
    EXPECT_EQ(std::count(units.begin(), units.end(), SpeedType::KilometerPerHour), static_cast<long>(units.size()));
}

// The colour cache needs an entry per car in each of its sixteen lists.
TEST(AuthoredData, TheColourCacheCoversEveryCar) {
    const auto cache = Pax_Preferences::preferencesData();
    // Writing the object out through its registered fields reaches each list without naming it
    // here. A list added to the registration changes the count of 16 and is also checked for
    // length by the loop.
    const engine::Json lists = engine::writeStruct(engine::registeredStruct(typeid(PreferencesData)), cache.get());
    EXPECT_EQ(lists.size(), 16u);
    for (const auto& [name, values] : lists.items()) {
        EXPECT_EQ(values.size(), static_cast<size_t>(Pax_Preferences::playableVehicles()->numberOfCars)) << name;
    }
}

TEST(AuthoredData, RacesFitTheRaceOptions) {
    const auto races = Pax_Preferences::raceData();
    const auto opponents = Pax_Preferences::opponentVehicles();
    // An assertion rather than an expectation, because the lines below index the first race.
    ASSERT_GE(races->numberOfRaces, 3);
    EXPECT_TRUE(allDistinct(races->raceNames));
    EXPECT_FALSE(races->raceLocked[0]);
    // The limits form a chain. Laps may not exceed the race's lap limit, which may not exceed 3.
    // Racers may not exceed the racer limit, which may be at most the number of named opponents
    // plus one, the extra place being the player's. With 7 names a race can allow up to 8 racers.
    for (int r = 0; r < races->numberOfRaces; ++r) {
        // Adds the race's name to any failure in this pass of the loop, as the checks themselves
        // show only numbers.
        SCOPED_TRACE(races->raceNames[r]);
        EXPECT_GE(races->raceLaps[r], 1);
        EXPECT_LE(races->raceLaps[r], races->lapLimit[r]);
        EXPECT_LE(races->lapLimit[r], 3) << "the lap option offers 1 to 3";
        EXPECT_LE(races->numberOfRacers[r], races->racerLimit[r]);
        EXPECT_LE(races->racerLimit[r], static_cast<int>(opponents->opponentNames.size()) + 1);
        EXPECT_GT(races->readyTime[r], 0.0f);
        // Each prize must be strictly larger than the next and the third above zero, so all three
        // are positive and no two are equal.
        EXPECT_GT(races->firstPrize[r], races->secondPrize[r]);
        EXPECT_GT(races->secondPrize[r], races->thirdPrize[r]);
        EXPECT_GT(races->thirdPrize[r], 0);
    }
}

TEST(AuthoredData, AFullGridOfEightHasNamedOpponents) {
    const auto opponents = Pax_Preferences::opponentVehicles();
    // Seven opponents and the player make the grid of eight.
    EXPECT_GE(opponents->opponentNames.size(), 7u);
    EXPECT_TRUE(allDistinct(opponents->opponentNames));
}

TEST(AuthoredData, EveryActionIsBoundAndTheOnScreenControlsShow) {
    const auto input = Pax_Preferences::inputData();
    EXPECT_TRUE(input->useMobileController);
    EXPECT_FALSE(input->mobileController.name().empty());
    // These bindings are held as text, where an empty one means nothing is bound. The joystick
    // buttons are also held as enum values in separate fields, so the loop below checks those
    // against None; filling in one form does not fill in the other.
    for (const auto* key : {&input->pauseKey, &input->cameraSwitchKey, &input->nitroKey, &input->shiftUp,
                            &input->shiftDown, &input->lookBack, &input->pauseJoystick, &input->cameraSwitchJoystick,
                            &input->nitroJoystick, &input->shiftUpJoystick, &input->shiftDownJoystick,
                            &input->lookBackJoystick}) {
        EXPECT_FALSE(key->empty());
    }
    for (Joystick button : {input->_pauseJoystick, input->_cameraSwitchJoystick, input->_nitroJoystick,
                            input->_shiftUpJoystick, input->_shiftDownJoystick, input->_lookBackJoystick}) {
        EXPECT_NE(button, Joystick::None);
    }
}

TEST(AuthoredData, TheMenuHasMusic) {
    const auto audio = Pax_Preferences::audioData();
    EXPECT_FALSE(audio->music.empty());
    // The track count is stored beside the list rather than taken from it, so editing one in the
    // data without the other is caught here.
    EXPECT_EQ(audio->numberOfTracks, static_cast<int>(audio->music.size()));
}

}  // namespace
