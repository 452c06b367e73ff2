// The remote configuration fetched from a real HTTPS server on 127.0.0.1, with its pictures.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/net/LocalHttpsServer.h"
#include "tests/promotions/PromotionMenu.h"
#include "tests/services/TestPictures.h"

namespace {

using namespace testing_support;

// One server is shared by the whole suite, while each test gets its own menu and a fresh
// preference store.
class ServedConfigurationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new LocalHttpsServer();
        for (const char* name : {"ani.png", "dialog.png", "gift.png", "message.png", "subscribe.png"})
            server->put(name, pngOf(40, 20, {30, 160, 90}));
        // Two frames in different colours, which the first test counts after decoding.
        server->put("promo.gif", gifOf(8, 8, {{{255, 0, 0}, 10, 8}, {{0, 0, 255}, 10, 8}}));
        // This is the path the reader asks for when a test does not set another one.
        server->put("GameAdsNew/Morvale2Ads2.txt", fullConfiguration(server->origin()));
    }
    static void TearDownTestSuite() { delete server; }

    // Everything is set before menu.start, because that call begins the request.
    void startWith(const std::string& host, const std::string& trusted, float timeout = 15) {
        menu.reader->url = host;
        menu.reader->caBundle = trusted;
        menu.reader->timeoutSeconds = timeout;
        engine::preferences().setInt("IdUserC", 123456789);
        menu.start();
    }
    // Keeps the frames going until the reader's run has ended. Pictures may still be loading then,
    // so tests that need them wait separately.
    void runWhileFetching() {
        waitUntil([&] {
            menu.engine.runFrame(kFrame);
            ++frames;
            return !menu.reader->isRunning();
        });
    }
    static bool hasPicture(const engine::Ref<engine::Image>& image) { return image && image->currentPicture(); }

    static LocalHttpsServer* server;
    PromotionMenu menu;
    long frames = 0;
};
LocalHttpsServer* ServedConfigurationTest::server = nullptr;

TEST_F(ServedConfigurationTest, ANewPlayerSeesEverythingAsConfigured) {
    startWith(server->origin(), server->caBundle());
    runWhileFetching();
    GetFileTxt& r = *menu.reader;
    // The picture of the promotion dialog is not awaited, since the GIF mode leaves that dialog
    // closed.
    waitUntil([&] {
        menu.engine.runFrame(kFrame);
        return hasPicture(r.ImageAniAd) && hasPicture(r.picAddCoinDialog) && hasPicture(r.ImageDialogPayamTik) &&
               hasPicture(r.ImageDialogSubScribe) && r.GifAds->isPlaying();
    });
    EXPECT_EQ(r.ImageDialogSubScribe->currentPicture()->width(), 40);
    EXPECT_EQ(r.GifAds->frameCount(), 2u);
    // The store starts without a balance, so the gift of 500 is all there is.
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 500);
    EXPECT_EQ(r.IdCarbar->text, "123456789");
}

TEST_F(ServedConfigurationTest, NoNetworkLeavesTheMenuAsItWasAndLogsWhy) {
    engine::LogCapture log;
    startWith("https://127.0.0.1:" + std::to_string(closedPort()), server->caBundle());
    runWhileFetching();
    EXPECT_TRUE(log.contains("connect to server")) << log.text();
    EXPECT_FALSE(PromotionMenu::on(menu.reader->DialogSubScribeShow));
    // The ads switch is stored even though no configuration arrived.
    EXPECT_TRUE(engine::preferences().hasKey("AdiveryAds"));
}

TEST_F(ServedConfigurationTest, AServerThatNeverAnswersTimesOutWhileTheMenuRuns) {
    engine::LogCapture log;
    menu.reader->path = "/never-answers";
    startWith(server->origin(), server->caBundle(), 0.5f);
    runWhileFetching();
    EXPECT_GT(frames, 1);  // frames went on while the request waited
    // The missing first letter lets the check match both "Timed out" and "timed out".
    EXPECT_TRUE(log.contains("imed out")) << log.text();
    EXPECT_FALSE(PromotionMenu::on(menu.reader->DialogSubScribeShow));
}

TEST_F(ServedConfigurationTest, ACertificateThatDoesNotVerifyIsRefusedAndLogged) {
    engine::LogCapture log;
    // Server and path are those of the first test; only the trust setting differs, so the failure
    // comes from checking the certificate.
    startWith(server->origin(), "");
    runWhileFetching();
    EXPECT_TRUE(log.contains("certificate")) << log.text();
    EXPECT_FALSE(PromotionMenu::on(menu.reader->DialogSubScribeShow));
}

TEST_F(ServedConfigurationTest, APictureThatFailsLeavesItsPanelOpenAndIsLogged) {
    // A path of its own keeps the shared configuration intact for the other tests. One picture was
    // never put on the server; the other is a GIF where a still picture is expected, so it arrives
    // but cannot be used.
    server->put("broken/GameAdsNew/Morvale2Ads2.txt",
                edited(edited(fullConfiguration(server->origin()), "/message.png", "/missing.png"), "/subscribe.png", "/promo.gif"));
    engine::LogCapture log;
    menu.reader->path = "/broken/GameAdsNew/Morvale2Ads2.txt";
    startWith(server->origin(), server->caBundle());
    runWhileFetching();
    // Both failures are reported after the configuration has been read, so frames must go on until
    // the log holds the two messages.
    waitUntil([&] {
        menu.engine.runFrame(kFrame);
        return log.contains("missing.png") && log.contains("not a PNG or JPEG");
    });
    EXPECT_TRUE(PromotionMenu::on(menu.reader->DialogPayamTikShow));
    EXPECT_TRUE(PromotionMenu::on(menu.reader->DialogSubScribeShow));
    EXPECT_FALSE(hasPicture(menu.reader->ImageDialogPayamTik));
    EXPECT_TRUE(log.contains("error "));
}

}  // namespace
