// The design-data accessors hand out one shared object per asset for the whole run of an engine.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/persistence/DesignData.h"
#include "game/persistence/Pax_Preferences.h"

namespace {

// Each test's engine starts from the files: later tests see the authored values again.
class DesignDataCache : public ::testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(DesignDataCache, TwoAccessesShareOneObject) {
    auto first = Pax_Preferences::raceData();
    auto second = Pax_Preferences::raceData();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    first->raceLocked[1] = false;
    first->raceNumber = 2;
    EXPECT_FALSE(Pax_Preferences::raceData()->raceLocked[1]);
    EXPECT_EQ(Pax_Preferences::raceData()->raceNumber, 2);
}

// Holding no reference does not unload an asset: changes last for the whole run.
TEST_F(DesignDataCache, ChangesOutliveTheirHolders) {
    Pax_Preferences::playableVehicles()->carUnlocked[5] = true;
    EXPECT_TRUE(Pax_Preferences::playableVehicles()->carUnlocked[5]);
}

// Once the store lets go of the asset and nobody holds it, the next access loads the authored values.
TEST_F(DesignDataCache, ReloadsTheAuthoredValuesAfterTheObjectIsGone) {
    Pax_Preferences::playableVehicles()->carUnlocked[5] = true;
    designdata::store().forget<PlayableVehicles>();
    auto reloaded = Pax_Preferences::playableVehicles();
    ASSERT_TRUE(reloaded);
    EXPECT_FALSE(reloaded->carUnlocked[5]);
}

// An asset whose file does not exist: nothing is cached, so the next access looks again.
struct UnshippedAsset {
    int value = 0;
};
LANEWAY_STRUCT(UnshippedAsset) { t.field("value", &UnshippedAsset::value); }

TEST_F(DesignDataCache, AMissingAssetYieldsNothingAndIsLookedForAgain) {
    {
        engine::LogCapture log;
        EXPECT_FALSE(designdata::get<UnshippedAsset>());
        EXPECT_TRUE(log.contains("UnshippedAsset.json")) << log.text();
    }
    auto provided = std::make_shared<UnshippedAsset>();
    provided->value = 7;
    designdata::store().provide(provided);
    EXPECT_EQ(designdata::get<UnshippedAsset>(), provided);
}

// Another engine, here a race on a worker thread, reads its own copy from the files.
TEST_F(DesignDataCache, EachEngineHasItsOwnDesignData) {
    Pax_Preferences::raceData()->raceNumber = 2;
    int seenByTheOtherEngine = -1;
    std::thread worker([&] {
        engine::Engine other;
        seenByTheOtherEngine = Pax_Preferences::raceData()->raceNumber;
    });
    worker.join();
    EXPECT_NE(seenByTheOtherEngine, 2);
    EXPECT_EQ(Pax_Preferences::raceData()->raceNumber, 2);
}

}  // namespace
