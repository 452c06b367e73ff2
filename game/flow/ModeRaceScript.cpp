/*
 * Runs the race map panel with the same flow as the free-drive one, but with three pages and its
 * own preference keys, so a map bought for one mode stays locked in the other. Enabling the panel
 * resets it to page 1 and reads the purchases back. turnTo keeps the field, the preference and the
 * visible card in step, and the arrow handlers then restore the arrow that may have been hidden.
 * Purchases and launches are passed to the shared functions in MapPanelRules.
 */
#include "game/flow/ModeRaceScript.h"

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/ManagerNew.h"
#include "game/flow/MapPanelRules.h"
#include "game/common/MenuObjects.h"

LANEWAY_COMPONENT(ModeRaceScript) {
    t.field("RaceMapNumber", &ModeRaceScript::RaceMapNumber);
    t.field("Emtyazat", &ModeRaceScript::Emtyazat);
    t.field("RaceDriveMap1", &ModeRaceScript::RaceDriveMap1);
    t.field("RaceDriveMap2", &ModeRaceScript::RaceDriveMap2);
    t.field("RaceDriveMap3", &ModeRaceScript::RaceDriveMap3);
    t.field("NextMap", &ModeRaceScript::NextMap);
    t.field("PreMap", &ModeRaceScript::PreMap);
    t.field("QoflRaceMap1", &ModeRaceScript::QoflRaceMap1);
    t.field("QoflRaceMap2", &ModeRaceScript::QoflRaceMap2);
    t.field("QoflRaceMap3", &ModeRaceScript::QoflRaceMap3);
    t.field("BtnStartGame1", &ModeRaceScript::BtnStartGame1);
    t.field("BtnStartGame2", &ModeRaceScript::BtnStartGame2);
    t.field("BtnStartGame3", &ModeRaceScript::BtnStartGame3);
    t.field("DialogNoCoin", &ModeRaceScript::DialogNoCoin);
    t.field("DialogBuyMapRaceDrive1", &ModeRaceScript::DialogBuyMapRaceDrive1);
    t.field("DialogBuyMapRaceDrive2", &ModeRaceScript::DialogBuyMapRaceDrive2);
    t.field("DialogBuyMapRaceDrive3", &ModeRaceScript::DialogBuyMapRaceDrive3);
    t.field("ManagerNewScr", &ModeRaceScript::ManagerNewScr);
    t.operation("MapDriveNext", &ModeRaceScript::MapDriveNext);
    t.operation("MapDrivePrive", &ModeRaceScript::MapDrivePrive);
    t.operation("DialogBuyRaceMap2", &ModeRaceScript::DialogBuyRaceMap2);
    t.operation("DialogBuyRaceMap3", &ModeRaceScript::DialogBuyRaceMap3);
    t.operation("BuyRaceMap2", &ModeRaceScript::BuyRaceMap2);
    t.operation("BuyRaceMap3", &ModeRaceScript::BuyRaceMap3);
    t.operation("GoToRaceScence", &ModeRaceScript::GoToRaceScence);
}

void ModeRaceScript::onEnable() {
    // Overwrites the stored page as well, so the panel doesn't reopen where the player left it.
    turnTo(1);
    // Needed after a visit that ended on page 3, where this arrow was hidden; turning to page 1
    // doesn't bring it back.
    menu::show(NextMap);
    menu::showUnlocked(QoflRaceMap1, BtnStartGame1);
    // Looks for the key alone, which buyMap writes at the moment of purchase.
    if (engine::preferences().hasKey("UnlockRaceMap2")) menu::showUnlocked(QoflRaceMap2, BtnStartGame2);
    if (engine::preferences().hasKey("UnlockRaceMap3")) menu::showUnlocked(QoflRaceMap3, BtnStartGame3);
}

void ModeRaceScript::turnTo(int page) {
    RaceMapNumber = page;
    engine::preferences().setInt("RaceMapNumber", page);
    // Page 1 hides the back arrow and page 3 the forward one; page 2 changes neither.
    menu::showMapPage({RaceDriveMap1, RaceDriveMap2, RaceDriveMap3}, page, PreMap, NextMap);
}

void ModeRaceScript::MapDriveNext() {
    // Not clamped: the hidden forward arrow on page 3 is what stops the number from reaching 4.
    turnTo(RaceMapNumber + 1);
    menu::show(PreMap);
}

void ModeRaceScript::MapDrivePrive() {
    turnTo(RaceMapNumber - 1);
    // Coming back from page 3 to page 2, turnTo leaves the forward arrow hidden, so it is shown
    // here.
    menu::show(NextMap);
}

// Opens a dialog without touching the balance. The value is compared with the coins, whereas the
// purchase itself charges the constant kMap2Price.
void ModeRaceScript::DialogBuyRaceMap2(int value) { menu::offerMap(value, DialogBuyMapRaceDrive2, DialogNoCoin); }
void ModeRaceScript::DialogBuyRaceMap3(int value) { menu::offerMap(value, DialogBuyMapRaceDrive3, DialogNoCoin); }

void ModeRaceScript::BuyRaceMap2() {
    menu::buyMap("UnlockRaceMap2", kMap2Price, Emtyazat, QoflRaceMap2, BtnStartGame2);
}
void ModeRaceScript::BuyRaceMap3() {
    menu::buyMap("UnlockRaceMap3", kMap3Price, Emtyazat, QoflRaceMap3, BtnStartGame3);
}

// The scene name comes from the caller and isn't checked against the page or the locks; kRaceMode
// is what gets stored under "NameScence".
void ModeRaceScript::GoToRaceScence(const std::string& NameScence) {
    menu::launchMap(*this, ManagerNewScr, NameScence, menu::kRaceMode);
}
