/*
 * Feeds configuration texts straight into the reader component and checks which dialogs open, what
 * is paid and what is stored. PromotionMenu supplies the scene; build followed by start stands for
 * another start of the game on the same preference store, which is how one-shot keys and the ads
 * switch are tested across starts. Most tests take the full configuration and change one entry
 * with edited, so a different outcome can be traced to that entry. Payments and closing panels
 * that need time are reached by running frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/net/LocalHttpsServer.h"
#include "tests/promotions/PromotionMenu.h"

namespace {

using namespace testing_support;

class GetFileTxtTest : public ::testing::Test {
protected:
    // Picture addresses point at a closed port: the dialogs are expected to open whether or not
    // their pictures arrive.
    GetFileTxtTest() : pictures("https://127.0.0.1:" + std::to_string(closedPort())) {
        menu.start();  // no host configured: the run ends at once
        // The id and balance have to be written here, after the menu member is built, because its
        // constructor installs an empty store.
        store().setInt("IdUserC", 123456789);
        Pax_Preferences::SetCurrency(1000);
    }
    static engine::PreferenceStore& store() { return engine::preferences(); }
    GetFileTxt& reader() { return *menu.reader; }
    // Covers the six surfaces a configuration can open by itself; the payment panel is left out
    // because it belongs to a later button press.
    bool anyDialogShown() const {
        const GetFileTxt& r = *menu.reader;
        return PromotionMenu::on(r.DialogShowAds) || PromotionMenu::on(r.DialogAddCoinShow) || PromotionMenu::on(r.DialogPayamTikShow) ||
               PromotionMenu::on(r.DialogSubScribeShow) || PromotionMenu::on(r.DialogAniAdShow) || PromotionMenu::on(r.RavImage);
    }

    std::string pictures;
    PromotionMenu menu;
};

TEST_F(GetFileTxtTest, AFullConfigurationOpensEverySurfaceAsConfigured) {
    menu.read(fullConfiguration(pictures));
    EXPECT_EQ(store().getInt("AdiveryAniAdRandomNumber"), 3);
    EXPECT_TRUE(PromotionMenu::on(reader().DialogAniAdShow));  // odds of 2: always
    EXPECT_TRUE(PromotionMenu::on(reader().RavImage));
    // "nasb" is variant 3 of the button words, hence index 2; "follow" below is variant 9, index
    // 8.
    EXPECT_TRUE(PromotionMenu::on(reader().BtnClickdialog[2]));  // "nasb"
    EXPECT_EQ(reader().actionklick, "Dialog");
    EXPECT_TRUE(PromotionMenu::on(reader().DialogAddCoinShow));
    // The fixture's 1000 plus the configured gift of 500.
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 1500);
    EXPECT_EQ(reader().AllCoin->text, "1,500");
    EXPECT_TRUE(PromotionMenu::on(reader().DialogPayamTikShow));
    EXPECT_TRUE(PromotionMenu::on(reader().DialogSubScribeShow));
    EXPECT_TRUE(PromotionMenu::on(reader().BtnClickSubscribedialog[8]));  // "follow"
    EXPECT_TRUE(PromotionMenu::on(reader().BtnCloseSubscribe));
    // The configured 10 replaces the 20 that the menu was built with.
    EXPECT_EQ(reader().ZamanjayzeCoin, 10);
    for (const char* key : {"Gift1", "Message1", "Subscribe1"}) EXPECT_EQ(store().getInt(key), 1) << key;
    EXPECT_FALSE(store().hasKey("Big1"));  // the GIF mode opens no promotion dialog by itself
}

TEST_F(GetFileTxtTest, OneShotDialogsShowOncePerKeyName) {
    // This mode opens the promotion dialog at reading, which the default mode of the full
    // configuration does not, so its one-shot key can be tested as well.
    menu.read(edited(fullConfiguration(pictures), "adsJustPaeen", "adsJustDialog"));
    EXPECT_TRUE(PromotionMenu::on(reader().DialogShowAds));
    // The store is kept here, so the keys written by the first read still count.
    menu.build();
    menu.start();
    menu.read(edited(fullConfiguration(pictures), "adsJustPaeen", "adsJustDialog"));
    EXPECT_FALSE(PromotionMenu::on(reader().DialogShowAds));
    EXPECT_FALSE(PromotionMenu::on(reader().DialogAddCoinShow));
    EXPECT_FALSE(PromotionMenu::on(reader().DialogPayamTikShow));
    EXPECT_FALSE(PromotionMenu::on(reader().DialogSubScribeShow));
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 1500);  // the gift came once
    EXPECT_TRUE(PromotionMenu::on(reader().DialogAniAdShow));  // no key: again at every start
    menu.build();
    menu.start();
    // The suffix 2 gives all four dialogs new key names, so they open again and a second gift
    // brings 1500 to 2000.
    menu.read(edited(fullConfiguration(pictures, "2"), "adsJustPaeen", "adsJustDialog"));
    EXPECT_TRUE(PromotionMenu::on(reader().DialogShowAds));
    EXPECT_TRUE(PromotionMenu::on(reader().DialogPayamTikShow));
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 2000);
}

TEST_F(GetFileTxtTest, TheGiftGoesOnlyToListedIds) {
    const struct {
        const char* list;
        int balance;
    } cases[] = {{"111111111222222222", 1000}, {"123456789123456789", 2000}, {"12345678998765432112", 1500}};
    // The list is cut into ids of nine digits, and each match with 123456789 pays 500. The first
    // list has no match, the second has two and ends at 2000, and the third splits into 123456789,
    // 987654321 and 12 and pays once.
    for (const auto& c : cases) {
        menu.build();
        menu.start();
        // Without a fresh store the balance and keys of the previous case would carry over.
        engine::installPreferences(nullptr);
        store().setInt("IdUserC", 123456789);
        Pax_Preferences::SetCurrency(1000);
        const std::string key = std::string("Gift") + c.list;
        menu.read(edited(edited(fullConfiguration(pictures), "123456789987654321", c.list), "Gift1", key));
        EXPECT_EQ(Pax_Preferences::GetCurrency(), c.balance) << c.list;
        // The key is written only when something was paid, so a player who is not listed keeps the
        // chance of a gift under that key.
        EXPECT_EQ(store().hasKey(key), c.balance != 1000) << c.list;
        EXPECT_EQ(PromotionMenu::on(reader().DialogAddCoinShow), c.balance != 1000) << c.list;
    }
}

TEST_F(GetFileTxtTest, AnimatedAdEntriesMustComeBeforeTheirCount) {
    std::string text = fullConfiguration(pictures);
    // With the count first, the search for "aniads=" already hits inside "tedadaniads=", and the
    // value read from there is not "fahalast".
    text = edited(text, "aniads=fahalast=tainjaaniads\n", "");
    text = edited(text, "tedadaniads=1=tainjatedadaniads\n", "tedadaniads=1=tainjatedadaniads\naniads=fahalast=tainjaaniads\n");
    menu.read(text);
    EXPECT_FALSE(PromotionMenu::on(reader().DialogAniAdShow));
    EXPECT_TRUE(PromotionMenu::on(reader().DialogSubScribeShow));  // reading went on
}

TEST_F(GetFileTxtTest, WithAdsOffNothingIsShownUnlessTheFileTurnsThemOn) {
    // A stored 1 means ads are off and 0 means they are on.
    store().setInt("AdiveryAds", 1);
    menu.read(fullConfiguration(pictures));
    EXPECT_FALSE(anyDialogShown());
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 1000);
    engine::LogCapture log;
    reader().readResponse(false, "Could not connect", {});
    EXPECT_FALSE(log.contains("Could not connect"));  // with ads off, even failures are quiet
    // The enabling flag takes effect within the same read, so the dialogs of this very text open.
    menu.read("EnableAdiveryAdsInGame\n" + fullConfiguration(pictures));
    EXPECT_EQ(store().getInt("AdiveryAds"), 0);
    EXPECT_TRUE(PromotionMenu::on(reader().DialogSubScribeShow));
}

TEST_F(GetFileTxtTest, ADisableFlagShowsThisRunsDialogsAndNoneTheNextRun) {
    menu.read("DisableAdiveryAdsInGame\n" + fullConfiguration(pictures));
    EXPECT_EQ(store().getInt("AdiveryAds"), 1);
    EXPECT_TRUE(PromotionMenu::on(reader().DialogPayamTikShow));
    menu.build();
    menu.start();
    // New key names make sure that it is the stored switch, not a spent one-shot key, that keeps
    // the dialogs closed.
    menu.read("DisableAdiveryAdsInGame\n" + fullConfiguration(pictures, "2"));
    EXPECT_FALSE(anyDialogShown());
}

// The expectations follow the reading order: odds, animated ad, promotion, gift, subscription. A
// read that fails stops everything after it, while dialogs already opened and keys already written
// remain. For example, a bad gift amount leaves the animated ad open but writes no gift key, and a
// bad odds value, read first, leaves nothing open. The text has entries for slot 1 only, so a
// count of 2147483647 can lead to a slot without entries.
TEST_F(GetFileTxtTest, AFailingReadEndsTheRunThereAndKeepsWhatCameBefore) {
    const std::string full = fullConfiguration(pictures);
    const struct {
        const char* name;
        std::string text;
        bool animatedAd, gift, subscribe;
    } cases[] = {
        {"no adsfahal= entry", edited(full, "adsfahal=adsJustPaeen=tainjaadsfahal", ""), true, false, false},
        {"a slot count of 0", edited(full, "tedadads=1=", "tedadads=0="), true, false, false},
        {"a negative slot count", edited(full, "tedadads=1=", "tedadads=-4="), true, false, false},
        {"a slot that is missing", edited(full, "tedadads=1=", "tedadads=2147483647="), true, false, false},
        {"a gift amount beyond 32 bits", edited(full, "Tedad=500=", "Tedad=4294967296="), true, false, false},
        {"a malformed odds value", edited(full, "AdiveryAniStartAdRandom=3", "AdiveryAniStartAdRandom=three"), false, false, false},
        {"no end marker for the button word", edited(full, "=tainjanoebtnclicksubscribedialog", ""), true, true, false},
        {"an empty file", "", false, false, false},
    };
    for (const auto& c : cases) {
        menu.build();
        menu.start();
        engine::installPreferences(nullptr);
        store().setInt("IdUserC", 123456789);
        engine::LogCapture log;
        menu.read(c.text);
        EXPECT_EQ(PromotionMenu::on(reader().DialogAniAdShow), c.animatedAd) << c.name;
        EXPECT_EQ(store().hasKey("Gift1"), c.gift) << c.name;
        EXPECT_EQ(PromotionMenu::on(reader().DialogSubScribeShow), c.subscribe) << c.name;
        EXPECT_EQ(log.text(), "") << c.name;  // silently
    }
}

TEST_F(GetFileTxtTest, TheSubscribeDelayIsOptional) {
    // Unlike the entries above, a missing or non-numeric delay does not end the read: the built-in
    // 20 stays and the subscription dialog still opens.
    for (const std::string& zaman : {std::string(""), std::string("ZamanjayzeCoin=soon=TainjaZamanjayzeCoin\n")}) {
        menu.build();
        menu.start();
        engine::installPreferences(nullptr);
        std::string text = edited(fullConfiguration(pictures), "ZamanjayzeCoin=10=TainjaZamanjayzeCoin\n", zaman);
        // The bare flag hides the close button, which the menu builds switched on.
        menu.read(text + "BtnCloseSub\n");
        EXPECT_TRUE(PromotionMenu::on(reader().DialogSubScribeShow));
        EXPECT_EQ(reader().ZamanjayzeCoin, 20);
        EXPECT_FALSE(PromotionMenu::on(reader().BtnCloseSubscribe));
    }
}

TEST_F(GetFileTxtTest, BadTextsNeverCrashOrHang) {
    std::string manyEntries;
    for (int i = 0; i < 5000; ++i) manyEntries += "picads" + std::to_string(i) + "=x=tainjapicads" + std::to_string(i);
    std::string binary;
    // 37 is odd, so i * 37 runs through all 256 byte values, zero included, 16 times in 4096
    // steps.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 37);
    // The last text puts 5000 picture entries in front of a valid configuration, so the first
    // "picads1=" found there gives "x" instead of the real address.
    for (const std::string& text : {std::string(64 * 1024, 'x'), binary, std::string("\xc3\x28\xa0\xa1 adsfahal="), manyEntries,
                                    manyEntries + fullConfiguration(pictures)})
        EXPECT_NO_THROW(menu.read(text));
}

TEST_F(GetFileTxtTest, TheSubscribeButtonPaysOncePerPressAfterTheDelay) {
    OpenedUrls urls;
    menu.read(fullConfiguration(pictures));
    reader().GoToSubScribeLink();
    menu.run(4);
    // Each press runs its own ten-second delay. The first pays at 10 seconds and the second at 14,
    // so after 4 + 6.1 seconds only one payment has arrived.
    reader().GoToSubScribeLink();
    menu.run(6.1f);
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 1800);  // gift 500 and one payment of 300
    EXPECT_TRUE(PromotionMenu::on(reader().AddSubscribeCoinComplate));
    EXPECT_EQ(reader().SubscribeCoin->text, "300");
    menu.run(4);
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 2100);
    // At 17.6 seconds the panel has closed again after the second payment.
    menu.run(3.5f);
    EXPECT_FALSE(PromotionMenu::on(reader().AddSubscribeCoinComplate));
    EXPECT_EQ(urls.opened, (std::vector<std::string>{"https://example.com/subscribe", "https://example.com/subscribe"}));
}

TEST_F(GetFileTxtTest, ThePromotionGifOpensItsDialogOrItsSite) {
    OpenedUrls urls;
    menu.read(fullConfiguration(pictures));
    reader().GoToSiteLink();  // "Dialog": opens whenever closed, one-shot key or not
    EXPECT_TRUE(PromotionMenu::on(reader().DialogShowAds));
    // The button inside the dialog closes it and opens the dialog's own link, which is the first
    // address in the list below.
    reader().ClickBtnDialogAds();
    EXPECT_FALSE(PromotionMenu::on(reader().DialogShowAds));
    reader().GoToSiteLink();
    EXPECT_TRUE(PromotionMenu::on(reader().DialogShowAds));
    reader().actionklick = "site";
    reader().GoToSiteLink();
    reader().ClickBtnAniAdLink();
    EXPECT_FALSE(PromotionMenu::on(reader().DialogAniAdShow));
    // The file address is not passed to the launcher, so the list ends with the three web
    // addresses.
    reader().link = "file:///etc/passwd";
    reader().GoToSiteLink();
    EXPECT_EQ(urls.opened, (std::vector<std::string>{"https://example.com/dialog", "https://example.com/promo", "https://example.com/ani"}));
}

}  // namespace
