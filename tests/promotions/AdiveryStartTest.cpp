/*
 * Drives the ad menu inside a real engine, frame by frame, and checks which ads appear and when
 * coins are paid. A test network stands in for the real one: a test finishes or fails its loads
 * and closes its videos by hand, so timing is under the test's control. The ad network and the
 * preferences are shared by the whole process, so the fixture installs its own before each test
 * and puts things back afterwards. The last test replaces the test network with the desktop's
 * house ads.
 */
#include <gtest/gtest.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/services/HouseAdPanel.h"
#include "engine/services/HouseAds.h"
#include "game/promotions/AdiveryAniAdsGameScence.h"
#include "game/promotions/AdiveryHideBanner.h"
#include "game/promotions/AdiveryStart.h"
#include "tests/promotions/PromotionMenu.h"
#include "tests/promotions/TestAdNetwork.h"

namespace {

using namespace testing_support;

class AdiveryStartTest : public ::testing::Test {
protected:
    AdiveryStartTest() {
        engine::installPreferences(nullptr);
        // The network in use until now is returned and kept, so the destructor can restore it.
        previous = engine::setAdNetwork(&network);
        Pax_Preferences::SetCurrency(100);
    }
    // The order matters: the scene goes while the test network is still installed, and the
    // members, `network` among them, are destroyed only after this body.
    ~AdiveryStartTest() override {
        engine.createEmptyScene("Gone");  // the menu's listeners go with it
        engine::setAdNetwork(previous);
        engine::installPreferences(nullptr);
    }
    // Builds the menu with its buttons and messages in chosen starting states, runs one frame and
    // returns the component. Preferences that should affect the start must be set before this
    // call.
    AdiveryStart& startMenu() {
        auto& scene = engine.createEmptyScene("StartGame");
        auto& object = scene.createObject("Ads");
        auto child = [&](const char* name, bool active) {
            auto& made = scene.createObject(name, &object);
            made.setActive(active);
            return engine::Ref<engine::SceneObject>(made);
        };
        // The object stays inactive while the component is added and filled in, so it becomes
        // active with its IDs and references already in place.
        object.setActive(false);
        auto& ads = object.addComponent<AdiveryStart>();
        ads.APP_ID = "app";
        ads.Banner_ID = "banner";
        ads.Video_ID = "video";
        ads.AniAD_ID = "inter";
        ads.ButtonFreeCoin = child("ButtonFreeCoin", false);
        ads.DialogFreeCoin = child("DialogFreeCoin", true);
        ads.LoadStatusPayamComplate = child("LoadStatusPayamComplate", false);
        ads.LoadStatusPayamField = child("LoadStatusPayamField", false);
        ads.EmtyazKol = &child("EmtyazKol", true)->addComponent<engine::Text>();
        object.setActive(true);
        engine.runFrame(kFrame);
        return ads;
    }
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames; plain truncation could lose a
        // frame to float error.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.runFrame(kFrame);
    }
    // An empty reference counts as off. Only the object's own switch is read, not whether its
    // parents are active.
    static bool on(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }

    engine::Engine engine;
    TestAdNetwork network;
    engine::AdNetwork* previous = nullptr;
};

TEST_F(AdiveryStartTest, TheRewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    AdiveryStart& ads = startMenu();
    EXPECT_EQ(network.applicationId, "app");
    network.finishLoads();
    ASSERT_TRUE(on(ads.ButtonFreeCoin));
    ads.AdVideoShow();
    EXPECT_FALSE(on(ads.ButtonFreeCoin));
    EXPECT_FALSE(on(ads.DialogFreeCoin));
    ads.AdVideoShow();  // a second press after one video does nothing
    EXPECT_EQ(network.shown, std::vector<std::string>{"video"});
    // Closed before the end: no coins, and the failure message appears until its time, under 2.1
    // s, has passed.
    network.closeVideo("video", false);
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 100);
    EXPECT_TRUE(on(ads.LoadStatusPayamField));
    run(2.1f);
    EXPECT_FALSE(on(ads.LoadStatusPayamField));
    // The test network reports a second close without another video having been shown. Watched to
    // the end, it adds 1,000 coins to the starting 100.
    network.closeVideo("video", true);
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 1100);
    EXPECT_EQ(ads.EmtyazKol->text, "1,100");
    EXPECT_TRUE(on(ads.LoadStatusPayamComplate));
    run(3.1f);
    EXPECT_FALSE(on(ads.LoadStatusPayamComplate));
}

TEST_F(AdiveryStartTest, BannerAndInterstitialObeyTheAdSwitch) {
    engine::preferences().setInt("AdiveryAniAdRandomNumber", 2);  // the early interstitial every start
    AdiveryStart& ads = startMenu();
    network.finishLoads();
    run(2.1f);
    EXPECT_EQ(network.shown, std::vector<std::string>{"inter"});
    ASSERT_TRUE(network.banners.count("banner"));
    // The banner shows once its load has finished, which this test triggers by itself.
    network.banners["banner"]->finishLoad();
    EXPECT_TRUE(network.banners["banner"]->isShowing());
    engine::preferences().setInt("AdiveryAds", 1);  // switched off by the remote file after the banner showed
    // With the ad switch at 1, BannerHide does nothing, so a banner that is already up stays on
    // screen.
    ads.BannerHide();
    EXPECT_TRUE(network.banners["banner"]->isShowing());
}

TEST_F(AdiveryStartTest, WithAdsOffNoBannerOrInterstitialIsPreparedOrShown) {
    engine::preferences().setInt("AdiveryAds", 1);
    engine::preferences().setInt("AdiveryAniAdRandomNumber", 2);
    AdiveryStart& ads = startMenu();
    network.finishLoads();
    run(40);  // past the first repeat at 35 s
    ads.AdAniShow();
    EXPECT_TRUE(network.shown.empty());
    EXPECT_TRUE(network.banners.empty());
    EXPECT_TRUE(on(ads.ButtonFreeCoin));  // the rewarded video is offered either way
}

TEST_F(AdiveryStartTest, AnInterstitialOnAPressOnlyWhenOneHasLoaded) {
    engine::preferences().setInt("AdiveryAniAdRandomNumber", 1000000);  // no early one
    AdiveryStart& ads = startMenu();
    for (int i = 0; i < 20; ++i) ads.AdAniShow();
    EXPECT_TRUE(network.shown.empty());  // nothing loaded yet
    network.finishLoads();
    int presses = 0;
    // A press shows the ad only on some draws, so the test presses until one succeeds. The limit
    // of 200 keeps a broken menu from looping forever.
    while (network.shown.empty() && presses < 200) {
        ads.AdAniShow();
        ++presses;
    }
    // 2 is the draw that shows the ad. Showing it uses up the loaded one, so AdAniExist is false
    // again.
    EXPECT_EQ(ads.RandAniAds, 2);
    EXPECT_FALSE(ads.AdAniExist);
    for (int i = 0; i < 20; ++i) ads.AdAniShow();
    EXPECT_EQ(network.shown.size(), 1u);  // none again until the next load
}

TEST_F(AdiveryStartTest, NetworkErrorsAreLogged) {
    // Set before the menu starts, because starting it is what requests the loads; finishLoads then
    // delivers the failures.
    network.failLoadsWith = "no fill";
    engine::LogCapture log;
    startMenu();
    network.finishLoads();
    EXPECT_TRUE(log.contains("Rewarded Error => video : no fill"));
    EXPECT_TRUE(log.contains("Interstitial Error => inter : no fill"));
}

TEST_F(AdiveryStartTest, PlaySceneAdsShowUncheckedAndHideNoBanner) {
    auto& scene = engine.createEmptyScene("Race1");
    auto& object = scene.createObject("Ads");
    auto& interstitial = object.addComponent<AdiveryAniAdsGameScence>();
    interstitial.AniAD_ID = "inter";
    auto& hider = object.addComponent<AdiveryHideBanner>();
    hider.Banner_ID = "play banner";
    engine::LogCapture log;
    engine.runFrame(kFrame);
    // No load is finished first, yet ads must show: unlike the menu, this component does not wait
    // for one.
    for (int i = 0; i < 40; ++i) interstitial.AdAniShow();
    network.deliver();
    EXPECT_FALSE(network.shown.empty());
    // The hider holds no banner of its own, so it has nothing to hide.
    EXPECT_EQ(hider.bannerAd, nullptr);
    // The switch is read on each press, so turning ads off during a race stops further ones at
    // once.
    engine::preferences().setInt("AdiveryAds", 1);
    const auto before = network.shown.size();
    for (int i = 0; i < 40; ++i) interstitial.AdAniShow();
    EXPECT_EQ(network.shown.size(), before);
}

// The desktop's own network end to end: the house video's 15 s decide the reward.
TEST_F(AdiveryStartTest, HouseAdsPayTheRewardedVideoWatchedToTheEnd) {
    engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
    catalog.install(engine);
    // This network is local to the test and gone before the fixture's destructor runs, so the test
    // has to detach it itself at the end.
    engine::HouseAds house(engine);
    engine.addService(house);
    engine::setAdNetwork(&house);
    AdiveryStart& ads = startMenu();
    run(1);
    ASSERT_TRUE(ads.AdVideoExist);
    ads.AdVideoShow();
    // The video's panel is in the scene after one more frame.
    engine.runFrame(kFrame);
    auto* video = engine.scene().find("House Rewarded Video");
    ASSERT_NE(video, nullptr);
    // Just past the 15 s, so closing the panel counts as watched to the end.
    run(15.2f);
    video->getComponent<engine::HouseAdPanel>()->Close();
    run(0.2f);
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 1100);
    // The scene goes first, while the house network still exists; then the fixture's network takes
    // its place and the service leaves the engine.
    engine.createEmptyScene("Gone");
    engine::setAdNetwork(&network);
    engine.removeService(house);
}

}  // namespace
