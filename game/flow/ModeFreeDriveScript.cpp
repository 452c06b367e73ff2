/*
 * Runs the free-drive map panel on top of the shared rules in MapPanelRules. Every time the panel
 * is enabled it returns to page 1 and rebuilds the locks from the stored purchase keys. Page
 * changes go through turnTo, which updates the field, the preference and the cards together, while
 * the callers bring back the arrow that turnTo doesn't show. The dialog methods choose which
 * window to open, the buy methods take the coins, and GoToFreeScence launches the named scene in
 * free-drive mode.
 */
#include "game/flow/ModeFreeDriveScript.h"

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/ManagerNew.h"
#include "game/flow/MapPanelRules.h"
#include "game/common/MenuObjects.h"

LANEWAY_COMPONENT(ModeFreeDriveScript) {
    t.field("FreeMapNumber", &ModeFreeDriveScript::FreeMapNumber);
    t.field("Emtyazat", &ModeFreeDriveScript::Emtyazat);
    t.field("FreeDriveMap1", &ModeFreeDriveScript::FreeDriveMap1);
    t.field("FreeDriveMap2", &ModeFreeDriveScript::FreeDriveMap2);
    t.field("FreeDriveMap3", &ModeFreeDriveScript::FreeDriveMap3);
    t.field("NextMap", &ModeFreeDriveScript::NextMap);
    t.field("PreMap", &ModeFreeDriveScript::PreMap);
    t.field("QoflFreeMap1", &ModeFreeDriveScript::QoflFreeMap1);
    t.field("QoflFreeMap2", &ModeFreeDriveScript::QoflFreeMap2);
    t.field("QoflFreeMap3", &ModeFreeDriveScript::QoflFreeMap3);
    t.field("BtnStartGame1", &ModeFreeDriveScript::BtnStartGame1);
    t.field("BtnStartGame2", &ModeFreeDriveScript::BtnStartGame2);
    t.field("BtnStartGame3", &ModeFreeDriveScript::BtnStartGame3);
    t.field("DialogNoCoin", &ModeFreeDriveScript::DialogNoCoin);
    t.field("DialogBuyMapFreeDrive1", &ModeFreeDriveScript::DialogBuyMapFreeDrive1);
    t.field("DialogBuyMapFreeDrive2", &ModeFreeDriveScript::DialogBuyMapFreeDrive2);
    t.field("DialogBuyMapFreeDrive3", &ModeFreeDriveScript::DialogBuyMapFreeDrive3);
    t.field("ManagerNewScr", &ModeFreeDriveScript::ManagerNewScr);
    t.operation("MapDriveNext", &ModeFreeDriveScript::MapDriveNext);
    t.operation("MapDrivePrive", &ModeFreeDriveScript::MapDrivePrive);
    t.operation("DialogBuyFreeMap2", &ModeFreeDriveScript::DialogBuyFreeMap2);
    t.operation("DialogBuyFreeMap3", &ModeFreeDriveScript::DialogBuyFreeMap3);
    t.operation("BuyFreeMap2", &ModeFreeDriveScript::BuyFreeMap2);
    t.operation("BuyFreeMap3", &ModeFreeDriveScript::BuyFreeMap3);
    t.operation("GoToFreeScence", &ModeFreeDriveScript::GoToFreeScence);
}

void ModeFreeDriveScript::onEnable() {
    turnTo(1);
    // showMapPage hides arrows but never shows them, so the forward arrow must be brought back
    // here in case the panel was closed on page 2.
    menu::show(NextMap);
    // Map 1 needs no purchase, so it is opened without looking at a key.
    menu::showUnlocked(QoflFreeMap1, BtnStartGame1);
    // The presence of the key counts, not its value; buyMap creates it.
    if (engine::preferences().hasKey("UnlockFreeDriveMap2")) menu::showUnlocked(QoflFreeMap2, BtnStartGame2);
    if (engine::preferences().hasKey("UnlockFreeDriveMap3")) menu::showUnlocked(QoflFreeMap3, BtnStartGame3);
}

void ModeFreeDriveScript::turnTo(int page) {
    FreeMapNumber = page;
    engine::preferences().setInt("FreeMapNumber", page);
    // The list length sets the last page: with two cards, page 2 hides the forward arrow.
    menu::showMapPage({FreeDriveMap1, FreeDriveMap2}, page, PreMap, NextMap);
}

// Has no upper limit of its own and relies on the forward arrow being hidden on the last page.
// From page 1 it goes to 2, loses the forward arrow in turnTo and gains the back arrow here.
void ModeFreeDriveScript::MapDriveNext() {
    turnTo(FreeMapNumber + 1);
    menu::show(PreMap);
}

// The mirror of MapDriveNext: the back arrow is hidden on page 1, which keeps the number from
// falling to 0.
void ModeFreeDriveScript::MapDrivePrive() {
    turnTo(FreeMapNumber - 1);
    menu::show(NextMap);
}

// The value passed in decides only which dialog opens; the amount taken later is kMap2Price. With
// a value of 60000 the balance must be at least 60001 for the purchase dialog.
void ModeFreeDriveScript::DialogBuyFreeMap2(int value) { menu::offerMap(value, DialogBuyMapFreeDrive2, DialogNoCoin); }
void ModeFreeDriveScript::DialogBuyFreeMap3(int value) { menu::offerMap(value, DialogBuyMapFreeDrive3, DialogNoCoin); }

// Saves the unlock, takes the coins, refreshes Emtyazat and swaps the lock for the start button,
// so the panel need not be reopened.
void ModeFreeDriveScript::BuyFreeMap2() {
    menu::buyMap("UnlockFreeDriveMap2", kMap2Price, Emtyazat, QoflFreeMap2, BtnStartGame2);
}
void ModeFreeDriveScript::BuyFreeMap3() {
    menu::buyMap("UnlockFreeDriveMap3", kMap3Price, Emtyazat, QoflFreeMap3, BtnStartGame3);
}

void ModeFreeDriveScript::GoToFreeScence(const std::string& NameScence) {
    menu::launchMap(*this, ManagerNewScr, NameScence, menu::kFreeDriveMode);
}
