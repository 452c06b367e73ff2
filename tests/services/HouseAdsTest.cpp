/*
 * Drives the in-house adverts and the GIF player by running engine frames of a fixed length and
 * checking what they report and show. For adverts, the listener writes each callback into a list
 * of strings, so a test can compare the kind, the placement and the order of events in one go.
 * Loading and closing are reported while frames run, which is why requests are followed by run().
 * The GIF tests download from a local HTTPS server, so they run frames until the player or the log
 * shows that the download has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/GifPlayer.h"
#include "engine/services/HouseAdPanel.h"
#include "engine/services/HouseAds.h"
#include "tests/net/LocalHttpsServer.h"
#include "tests/services/TestPictures.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class HouseAdsTest : public ::testing::Test {
protected:
    HouseAdsTest() {
        catalog.install(engine);
        engine.addService(ads);
        engine.createEmptyScene("Ads");
        engine::AdListener listener;
        listener.onError = [this](const std::string& p, const std::string& why) { events.push_back("error " + p + ": " + why); };
        listener.onRewardedVideoLoaded = [this](const std::string& p) { events.push_back("video loaded " + p); };
        listener.onRewardedVideoClosed = [this](const std::string& p, bool rewarded) {
            events.push_back("video closed " + p + (rewarded ? " rewarded" : " not rewarded"));
        };
        listener.onInterstitialLoaded = [this](const std::string& p) { events.push_back("interstitial loaded " + p); };
        ads.addListener(listener);
    }
    // The adverts are declared after the engine and so destroyed before it; removing them here
    // keeps the engine from holding a service that is gone.
    ~HouseAdsTest() override { engine.removeService(ads); }

    void run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under 60
        // still gives 60 frames for one second.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.runFrame(kFrame);
    }
    // Null when no object has that name, which is how tests check that nothing is on screen.
    engine::HouseAdPanel* panel(const char* name) {
        engine::SceneObject* shown = engine.scene().find(name);
        return shown ? shown->getComponent<engine::HouseAdPanel>() : nullptr;
    }

    engine::Engine engine;
    engine::AssetCatalog catalog{LANEWAY_ASSET_DIR};
    engine::HouseAds ads{engine};
    std::vector<std::string> events;
};

TEST_F(HouseAdsTest, LoadsArriveLaterOnTheMainThread) {
    ads.prepareRewardedVideo("video");
    ads.prepareInterstitial("inter");
    // Nothing may be reported from inside the prepare calls; both results wait for a frame and
    // then come in the order of the requests.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads.isLoaded("video"));
    run(1);
    EXPECT_EQ(events, (std::vector<std::string>{"video loaded video", "interstitial loaded inter"}));
    EXPECT_TRUE(ads.isLoaded("video"));
}

TEST_F(HouseAdsTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    ads.prepareRewardedVideo("video");
    run(1);
    ads.show("video");
    engine.runFrame(kFrame);
    ASSERT_NE(panel("House Rewarded Video"), nullptr);
    run(5);
    // One frame and 5 seconds of the 15 have passed, leaving about 9.98, so the countdown rounds
    // up to 10.
    EXPECT_EQ(panel("House Rewarded Video")->countdownText->text, "Reward in 10 s");
    panel("House Rewarded Video")->Close();
    run(1);  // closing early, and the next video loads by itself
    ads.show("video");
    // Just past the full 15 seconds, so the reward is earned before the panel is closed.
    run(15.1f);
    EXPECT_EQ(panel("House Rewarded Video")->countdownText->text, "Reward earned: close to collect");
    panel("House Rewarded Video")->Close();
    // Long enough for the close to be reported but too short for the next video to load, so the
    // list ends with the reward.
    run(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"video loaded video", "video closed video not rewarded", "video loaded video",
                                                "video closed video rewarded"}));
}

TEST_F(HouseAdsTest, ShowingWhatIsNotLoadedReportsAnError) {
    ads.show("inter");
    engine.runFrame(kFrame);
    EXPECT_EQ(events, std::vector<std::string>{"error inter: no ad is loaded for this placement"});
    EXPECT_EQ(panel("House Interstitial"), nullptr);
}

TEST_F(HouseAdsTest, AnInterstitialCoversTheScreenUntilClosed) {
    ads.prepareInterstitial("inter");
    run(1);
    ads.show("inter");
    // Showing uses up the loaded advert at once. After the close, another loads without a new
    // request, as the last check shows.
    EXPECT_FALSE(ads.isLoaded("inter"));
    ASSERT_NE(panel("House Interstitial"), nullptr);
    panel("House Interstitial")->Close();
    run(1);
    EXPECT_EQ(panel("House Interstitial"), nullptr);
    EXPECT_TRUE(ads.isLoaded("inter"));
}

TEST_F(HouseAdsTest, ABannerShowsAtTheTopOnceLoadedAndHides) {
    auto banner = ads.createBanner("top", engine::BannerType::Standard, engine::BannerPosition::Top);
    bool loaded = false;
    banner->onLoaded([&] { loaded = true; });
    banner->load();
    banner->show();  // not loaded yet: nothing to show
    EXPECT_FALSE(banner->isShowing());
    run(1);
    ASSERT_TRUE(loaded);
    banner->show();
    EXPECT_TRUE(banner->isShowing());
    EXPECT_NE(engine.scene().find("House Banner"), nullptr);
    banner->hide();
    EXPECT_FALSE(banner->isShowing());
    // Hiding does not drop the banner: it can still be found by its placement.
    EXPECT_EQ(ads.findBanner("top"), banner);
}

TEST(GifPlayerTest, PlaysADownloadedGifFrameByFrameAndLoops) {
    testing_support::LocalHttpsServer server;
    server.put("promo.gif", testing_support::gifOf(4, 4, {{{255, 0, 0}, 10, 4}, {{0, 255, 0}, 20, 4}}));
    engine::Engine engine;
    auto& scene = engine.createEmptyScene("Gif");
    auto& object = scene.createObject("Rav Image");
    auto& image = object.addComponent<engine::Image>();
    auto& player = object.addComponent<engine::GifPlayer>();
    player.image = &image;
    // The player is given the local server's own certificates so that it can accept the HTTPS
    // connection.
    player.caBundle = server.caBundle();
    player.Play(server.url("promo.gif"));
    testing_support::waitUntil([&] {
        engine.runFrame(kFrame);
        return player.isPlaying();
    });
    ASSERT_EQ(player.frameCount(), 2u);
    EXPECT_EQ(image.currentPicture()->pixels()[0], 255);
    std::vector<std::size_t> seen;
    for (int i = 0; i < 21; ++i) {  // 0.35 s: 0.1 s red, 0.2 s green, red again
        engine.runFrame(kFrame);
        seen.push_back(player.frameIndex());
    }
    // GIF delays count hundredths of a second, so red lasts 0.1 s and green 0.2 s. The samples
    // fall after 4, 9 and 21 frames, at 0.067, 0.15 and 0.35 s, well away from the changes at 0.1
    // and 0.3 s.
    EXPECT_EQ(seen[3], 0u);
    EXPECT_EQ(seen[8], 1u);
    EXPECT_EQ(seen[20], 0u);
    EXPECT_EQ(image.currentPicture()->pixels()[0], 255);
}

TEST(GifPlayerTest, AFailedDownloadIsLoggedAndTheImageKeepsItsPicture) {
    testing_support::LocalHttpsServer server;
    server.put("not-a.gif", std::string("plain text"));
    engine::Engine engine;
    auto& object = engine.createEmptyScene("Gif").createObject("Rav Image");
    auto& image = object.addComponent<engine::Image>();
    auto& player = object.addComponent<engine::GifPlayer>();
    player.image = &image;
    player.caBundle = server.caBundle();
    engine::LogCapture log;
    // The two paths fail at different stages: the first is not on the server, while the second
    // downloads but does not hold a GIF. Waiting for the path in the log ends each round once its
    // failure is reported.
    for (const char* path : {"missing.gif", "not-a.gif"}) {
        player.Play(server.url(path));
        testing_support::waitUntil([&] {
            engine.runFrame(kFrame);
            return log.contains(path);
        });
    }
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(image.currentPicture(), nullptr);
    EXPECT_TRUE(log.contains("error "));
}

}  // namespace
