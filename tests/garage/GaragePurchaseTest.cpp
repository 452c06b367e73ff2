// Prices, confirmation texts and purchases of the garage, on the real start scene and design data.
#include <gtest/gtest.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/ManagerNew.h"
#include "game/garage/Vel_GarageManager.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/persistence/PlayableVehicles.h"
#include "game/persistence/PreferencesData.h"
#include "game/persistence/RaceData.h"

namespace {

// Loads the start scene from the asset folder and finds the garage and menu components in it.
// Tests set the balance, press buttons through methods or messages, and read back labels, windows
// and stored preferences.
class GarageTest : public ::testing::Test {
protected:
    GarageTest() {
        // Preferences are reset before the scene loads, so the garage starts without purchases or
        // coins left by another test.
        engine::installPreferences(nullptr);
        catalog.install(engine);
        EXPECT_TRUE(engine.loadSceneNow("StartGame"));
        engine.runFrame(1.0f / 60);
        garage = engine.scene().findComponent<Vel_GarageManager>();
        menu = engine.scene().findComponent<ManagerNew>();
        // A failed check in a constructor is recorded but does not stop it, so with either pointer
        // null the test body would still run.
        EXPECT_TRUE(garage && menu);
    }
    ~GarageTest() override { engine::installPreferences(nullptr); }

    static int balance() { return engine::preferences().getInt("Currency"); }
    static void setBalance(int coins) { engine::preferences().setInt("Currency", coins); }
    bool noCoinDialogShown() const { return menu->DialogNoCoinBuyCar->activeSelf(); }
    static std::string textOf(const engine::Ref<engine::Text>& label) { return label->text; }
    // By name, as the scene's buttons call them; an empty name does nothing.
    void call(const char* operation) const {
        if (*operation) garage->object().sendMessage(operation);
    }

    engine::Engine engine;
    engine::AssetCatalog catalog{LANEWAY_ASSET_DIR};
    Vel_GarageManager* garage = nullptr;
    ManagerNew* menu = nullptr;
};

struct CarCase {
    int car;
    int coins;
    bool affordable;
    const char* confirmation;
};

TEST_F(GarageTest, BuyingACarNeedsItsPriceAndTakesIt) {
    // Car 1 is tried with exactly its price and with one coin less, which fixes the limit as
    // inclusive. The cars are listed in rising order because the loop reaches them by stepping
    // forward with NextCar().
    const CarCase cases[] = {{1, 12000, true, "Buy Kestrel\nfor\n$12,000"},
                             {1, 11999, false, "Buy Kestrel\nfor\n$12,000"},
                             {4, 100000, true, "Buy Tempest\nfor\n$65,000"},
                             {9, 319999, false, "Buy Vortex\nfor\n$320,000"}};
    const PlayableVehicles& roster = *Pax_Preferences::playableVehicles();
    for (const CarCase& c : cases) {
        SCOPED_TRACE(c.confirmation);
        while (garage->vehicleNumber != c.car) garage->NextCar();
        // A refusal in an earlier row leaves this dialog open, so it is closed before the next row
        // looks at it.
        menu->DialogNoCoinBuyCar->setActive(false);
        setBalance(c.coins);
        garage->Button_BuyCar();
        // The confirmation text is filled in whether or not the balance is enough; what differs is
        // the window that opens.
        EXPECT_EQ(textOf(garage->uI.buyCarText), c.confirmation);
        EXPECT_EQ(garage->uI.carConfirmWindow->activeSelf(), c.affordable);
        EXPECT_EQ(noCoinDialogShown(), !c.affordable);
        if (!c.affordable) continue;
        garage->AcceptPurchase();
        // The charge is compared with the roster's price, not with the label. For car 4 the label
        // says $65,000, so 100000 should leave 35000 if the two agree.
        EXPECT_EQ(balance(), c.coins - roster.price[static_cast<std::size_t>(c.car)]);
        EXPECT_EQ(engine::preferences().getString("Vehicle Lock" + std::to_string(c.car)), "UNLOCKED");
        EXPECT_EQ(engine::preferences().getInt("Vehicle Number"), c.car);
        EXPECT_TRUE(garage->uI.selectCarButton->activeSelf());
        EXPECT_FALSE(garage->uI.buyCarButton->activeSelf());
    }
}

TEST_F(GarageTest, ALockedCarShowsItsGroupedPrice) {
    garage->NextCar();
    EXPECT_EQ(textOf(garage->uI.selectCarText), "12,000");
    EXPECT_TRUE(garage->uI.buyCarButton->activeSelf());
    // Looking at the next car does not select it: the stored number still reads 0.
    EXPECT_EQ(engine::preferences().getInt("Vehicle Number"), 0);
}

// One row describes a paint group as the messages that open, buy and accept, plus a member pointer
// to its label. The pointer lets one loop read a different field of the scene references for every
// row.
struct PaintCase {
    const char* name;
    const char* open;
    const char* buy;
    const char* accept;  // empty where the buy button pays at once
    engine::Ref<engine::Text> GarageSceneReference::*confirmation;
    const char* confirmationText;
    int coins, coinsAfter;
    bool noCoinDialog;
};

TEST_F(GarageTest, PaintPricesAndCharges) {
    using R = GarageSceneReference;
    // Body and rim always take 5000, whatever their label says; the other groups take their price.
    const PaintCase cases[] = {
        {"body", "Button_BodyColor", "SelectPaint", "", &R::buyPaintText, "Paint this car\nfor\n$5,000", 5000, 0, false},
        {"body short", "Button_BodyColor", "SelectPaint", "", &R::buyPaintText, "Paint this car\nfor\n$5,000", 4999, 4999, true},
        {"rim", "Button_RimColor", "SelectRimColor", "", &R::buyRimColorText, "Change Rim Color\nfor\n$5,000", 6000, 1000, false},
        {"glass", "Button_GlassColor", "SelectGlassColor", "AcceptPurchaseGlassColor", &R::buyGlassTintText,
         "Change Glass Tint\nfor\n$1,000", 1000, 0, false},
        {"glass short", "Button_GlassColor", "SelectGlassColor", "", &R::buyGlassTintText,
         "Change Glass Tint\nfor\n$1,000", 999, 999, false},
        {"brake", "Button_BrakeColor", "SelectBrakeColor", "AcceptPurchaseBrakeColor", &R::buyBrakeColorText,
         "Change Brake Color\nfor\n$800", 800, 0, false},
        {"neon", "Button_NeonLightColor", "SelectGlow", "AcceptPurchaseGlow", &R::buyGlowText,
         "Change Neon Light\nfor\n$2,000", 2500, 500, false},
    };
    // Body and rim pay on the buy message, while glass, brake and neon pay on the accept message.
    // The rim row pays 5000 out of 6000 and keeps 1000; the neon row pays 2000 out of 2500 and
    // keeps 500. The short glass row stops after the buy message and expects neither a charge nor
    // the dialog.
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        menu->DialogNoCoinBuyCar->setActive(false);
        // Read before the group's window is opened, so the price text must already be in place by
        // then.
        EXPECT_EQ(textOf(garage->uI.*c.confirmation), c.confirmationText);
        call(c.open);
        setBalance(c.coins);
        call(c.buy);
        call(c.accept);
        EXPECT_EQ(balance(), c.coinsAfter);
        EXPECT_EQ(noCoinDialogShown(), c.noCoinDialog);
        if (c.coinsAfter == c.coins) call(c.open);  // nothing bought: close the window again
    }
}

// Ties an upgrade button to its price label, the two texts it should show, and the preference key
// that stores the level reached.
struct UpgradeCase {
    const char* buy;
    engine::Ref<engine::Text> GarageSceneReference::*priceLabel;
    const char* price;
    const char* confirmation;
    const char* levelKey;
};

TEST_F(GarageTest, EachUpgradeCostsItsPriceAndRaisesOneLevel) {
    using R = GarageSceneReference;
    const UpgradeCase cases[] = {
        {"Button_TopSpeed", &R::topSpeedPriceText, "2,500", "Upgrade Top Speed\nfor\n2,500", "Vehicle Top Speed Level0"},
        {"Button_Acceleration", &R::accelerationPriceText, "2,500", "Upgrade Acceleration\nfor\n2,500", "Vehicle Acceleration Level0"},
        {"Button_BrakePower", &R::brakePowerPriceText, "1,500", "Upgrade Brake Power\nfor\n1,500", "Vehicle Brake Power Level0"},
        {"Button_TireTraction", &R::tireTractionPriceText, "2,000", "Upgrade Tire Traction\nfor\n2,000", "Vehicle Tire Traction Level0"},
        {"Button_SteerSensitivity", &R::steerSensetivityPriceText, "1,500", "Upgrade Steer Sensitivity\nfor\n1,500",
         "Vehicle Steer Sensitivity Level0"},
    };
    garage->Button_Upgrades();
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.confirmation);
        EXPECT_EQ(textOf(garage->uI.*c.priceLabel), c.price);
        // Erasing the character at index 1 removes the comma, so "2,500" becomes 2500. This holds
        // for prices from 1,000 to 9,999; a longer one has its comma elsewhere.
        setBalance(std::stoi(std::string(c.price).erase(1, 1)));
        // An upgrade has no separate accept step: this one message writes the confirmation text,
        // takes the coins and raises the level. Having exactly the price is enough, and leaves 0.
        call(c.buy);
        EXPECT_EQ(textOf(garage->uI.upgradeConfirmText), c.confirmation);
        EXPECT_EQ(balance(), 0);
        EXPECT_EQ(engine::preferences().getInt(c.levelKey), 1);
        // One coin short: nothing changes and the no-coins dialog answers.
        menu->DialogNoCoinBuyCar->setActive(false);
        // The purchase above emptied the balance, so this second press cannot be paid and the
        // level has to stay at 1.
        call(c.buy);
        EXPECT_EQ(engine::preferences().getInt(c.levelKey), 1);
        EXPECT_TRUE(noCoinDialogShown());
    }
}

}  // namespace
