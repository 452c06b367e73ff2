/*
 * Follows the loading overlay through its countdown and checks when the weather sounds come on.
 * The stored weather choice is written before build() switches the host on, and run() then
 * advances the engine in frames of 1/60 s. The counter TimeFu is compared shortly before and after
 * its fifth tick.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/LoadingGame.h"

namespace {

// A free-drive start in small: the overlay, its bar, and the rain sounds.
class LoadingGameTest : public ::testing::TestWithParam<int> {
protected:
    // Preferences are reset before and after each case, so the stored weather cannot leak into the
    // next one.
    LoadingGameTest() { engine::installPreferences(nullptr); }
    ~LoadingGameTest() override { engine::installPreferences(nullptr); }

    void build() {
        overlay = &scene.createObject("Loading Overlay");
        auto& sounds = scene.createObject("Weather Sounds");
        rain = &sounds.addComponent<engine::AudioSource>();
        thunder = &sounds.addComponent<engine::AudioSource>();
        // Authored first, then switched on, as the scene loader does.
        auto& host = scene.createObject("Loading");
        host.setActive(false);
        loading = &host.addComponent<LoadingGame>();
        loading->UiLoading = overlay;
        loading->Rain = rain;
        loading->Thunder = thunder;
        host.setActive(true);
    }
    // Adding a half rounds to the nearest frame, so 2.3 s gives 138 frames even if the product
    // falls just below.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.runFrame(1.0f / 60);
    }

    engine::Engine engine;
    engine::Scene& scene = engine.createEmptyScene("FreeDriveTest");
    engine::SceneObject* overlay = nullptr;
    engine::AudioSource* rain = nullptr;
    engine::AudioSource* thunder = nullptr;
    LoadingGame* loading = nullptr;
};

TEST_P(LoadingGameTest, OverlayLeavesAtTheFifthTickAndRainStartsOnlyThen) {
    const int weather = GetParam();
    engine::preferences().setInt("whater", weather);
    build();
    const bool raining = weather == 1;
    run(0.1f);
    // Weather 1 holds both sources disabled until the overlay leaves; with 0 and 2 they stay
    // enabled throughout.
    EXPECT_EQ(rain->enabled(), !raining);
    run(2.3f);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(loading->TimeFu, 4);
    EXPECT_EQ(thunder->enabled(), !raining);
    run(0.2f);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(loading->TimeFu, 5);
    EXPECT_TRUE(rain->enabled());
    EXPECT_TRUE(thunder->enabled());
    // The counter stays at 5 however long the scene goes on.
    run(2.0f);
    EXPECT_EQ(loading->TimeFu, 5);
    EXPECT_FLOAT_EQ(loading->flNavar, 12.5f);
}

INSTANTIATE_TEST_SUITE_P(Weathers, LoadingGameTest, ::testing::Values(0, 1, 2));

}  // namespace
