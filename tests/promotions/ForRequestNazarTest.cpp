/*
 * Plays the start menu through simulated seconds to check when a review is asked for and how its
 * reward is paid. startMenu builds a new scene on the current preference store, so calling it
 * again stands for the next start of the game. The tests steer a start by writing the stored
 * counter or the reviewed mark beforehand, then step frames with run and look at dialogs, balance
 * and store.
 */
#include <gtest/gtest.h>

#include "game/promotions/ForRequestNazar.h"
#include "tests/promotions/PromotionMenu.h"

namespace {

using namespace testing_support;

class ForRequestNazarTest : public ::testing::Test {
protected:
    // Each test begins with an empty store and leaves none of its values to the next one.
    ForRequestNazarTest() { engine::installPreferences(nullptr); }
    ~ForRequestNazarTest() override { engine::installPreferences(nullptr); }

    ForRequestNazar& startMenu() {
        auto& scene = engine.createEmptyScene("StartGame");
        auto& object = scene.createObject("Rating");
        // The object stays off until its dialogs, text and application id are set; switching it on
        // and running a frame then starts a fully wired component.
        object.setActive(false);
        auto& rating = object.addComponent<ForRequestNazar>();
        auto& dialog = scene.createObject("DialogRequestNazar", &object);
        dialog.setActive(false);
        auto& thanks = scene.createObject("DialogSouccesSabtNazar", &object);
        thanks.setActive(false);
        rating.DialogRequestNazar = &dialog;
        rating.DialogSouccesSabtNazar = &thanks;
        rating.EmtyazKol = &scene.createObject("Coins", &object).addComponent<engine::Text>();
        rating.applicationId = "com.laneway.game";
        object.setActive(true);
        engine.runFrame(kFrame);
        return rating;
    }
    void run(float seconds) {
        // Adding 0.5 before the cut rounds to the nearest frame, so 5.1 seconds become 306 frames.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.runFrame(kFrame);
    }
    // The default of -1 tells a missing key from a stored 0.
    static int stored(const char* key) { return engine::preferences().getInt(key, -1); }

    engine::Engine engine;
};

TEST_F(ForRequestNazarTest, MenuStartsAreCountedFromAFreshInstall) {
    startMenu();
    EXPECT_EQ(stored("SabtNazar"), 0);
    EXPECT_EQ(stored("RunNazarDadan"), 0);
    for (int expected : {1, 2, 3}) {
        startMenu();
        EXPECT_EQ(stored("RunNazarDadan"), expected);
    }
    // A counter of 50 starts over at 1, and that start asks for nothing.
    engine::preferences().setInt("RunNazarDadan", 50);
    ForRequestNazar& rating = startMenu();
    EXPECT_EQ(stored("RunNazarDadan"), 1);
    run(6);
    EXPECT_FALSE(rating.DialogRequestNazar->activeSelf());
}

TEST_F(ForRequestNazarTest, TheRequestComesOnlyAfterTwentyStartsAndUntilReviewed) {
    int shown = 0;
    for (int start = 0; start < 40; ++start) {
        engine::preferences().setInt("RunNazarDadan", 25);
        ForRequestNazar& rating = startMenu();
        run(5.1f);
        shown += rating.DialogRequestNazar->activeSelf();
    }
    // At those odds the chance that 40 starts show nothing is 0.75^40, about 1 in 100,000.
    EXPECT_GT(shown, 0);  // one in four
    EXPECT_LT(shown, 40);
    engine::preferences().setInt("SabtNazar", 1);
    for (int start = 0; start < 20; ++start) {
        engine::preferences().setInt("RunNazarDadan", 25);
        ForRequestNazar& rating = startMenu();
        run(5.1f);
        EXPECT_FALSE(rating.DialogRequestNazar->activeSelf());
    }
}

TEST_F(ForRequestNazarTest, TheFirstReviewPressPays2000FiveSecondsLaterAndOnlyOnce) {
    OpenedUrls urls;
    Pax_Preferences::SetCurrency(10);
    ForRequestNazar& rating = startMenu();
    rating.NazarDadanRequest();
    EXPECT_EQ(stored("SabtNazar"), 1);
    // The two runs bracket the five-second mark: 294 frames without payment, then 12 more that
    // bring it.
    run(4.9f);
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 10);
    run(0.2f);
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 2010);
    EXPECT_EQ(rating.EmtyazKol->text, "2,010");
    EXPECT_TRUE(rating.DialogSouccesSabtNazar->activeSelf());
    run(3.1f);
    EXPECT_FALSE(rating.DialogSouccesSabtNazar->activeSelf());
    // The first press has already set the mark, so this one opens the page again but adds no
    // coins.
    rating.NazarDadanRequest();
    run(6);
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 2010);
    EXPECT_EQ(urls.opened, (std::vector<std::string>{"myket://comment?id=com.laneway.game", "myket://comment?id=com.laneway.game"}));
}

TEST_F(ForRequestNazarTest, LeavingTheMenuWithinFiveSecondsLosesTheReward) {
    OpenedUrls urls;
    startMenu().NazarDadanRequest();
    run(2);
    // The new scene ends the pending payment, while the mark written at the press stays.
    engine.createEmptyScene("Race1");
    run(5);
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 0);
    EXPECT_EQ(stored("SabtNazar"), 1);
}

}  // namespace
