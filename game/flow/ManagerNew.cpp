/*
 * Drives the main menu from stored preferences and scene objects that are shown or hidden.
 * onCreate fills in missing keys and brings the sound toggle in line with its key; onStart then
 * opens the car screen and prints the balance. onUpdate compares the stored balance with the
 * cached EmtyazKol and reprints it on a difference, so a purchase made elsewhere needs no call
 * here. The quality setters share setQuality, which keeps caption, preference and graphics level
 * in step. Most of the window methods just toggle or hide one object.
 */
#include "game/flow/ManagerNew.h"

#include "engine/core/Time.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/GraphicsQuality.h"
#include "game/common/MenuObjects.h"
#include "game/common/NumberText.h"
#include "game/flow/MapSelect.h"
#include "game/flow/Vel_SettingsManager.h"
#include "game/persistence/Pax_Preferences.h"

LANEWAY_COMPONENT(ManagerNew) {
    t.field("GameMamagerObj", &ManagerNew::GameMamagerObj);
    t.field("SelectCarScence", &ManagerNew::SelectCarScence);
    t.field("SelectMapScence", &ManagerNew::SelectMapScence);
    t.field("Emtyaz", &ManagerNew::Emtyaz);
    t.field("EmtyazKol", &ManagerNew::EmtyazKol);
    t.field("About", &ManagerNew::About);
    t.field("DialogBuyMap", &ManagerNew::DialogBuyMap);
    t.field("DialogNoCoinBuyCar", &ManagerNew::DialogNoCoinBuyCar);
    t.field("OptionsWindow", &ManagerNew::OptionsWindow);
    t.field("DialogExitGame", &ManagerNew::DialogExitGame);
    t.field("CarUpgradedNumber", &ManagerNew::CarUpgradedNumber);
    t.field("Cars", &ManagerNew::Cars);
    t.field("ListUpgradeWindow", &ManagerNew::ListUpgradeWindow);
    t.field("ListChangeColorObj", &ManagerNew::ListChangeColorObj);
    t.field("QualitySetText", &ManagerNew::QualitySetText);
    t.field("LowText", &ManagerNew::LowText);
    t.field("MediumText", &ManagerNew::MediumText);
    t.field("UltraText", &ManagerNew::UltraText);
    t.field("SelectMode", &ManagerNew::SelectMode);
    t.field("SelectRace", &ManagerNew::SelectRace);
    t.field("loadingUi", &ManagerNew::loadingUi);
    t.field("QoflRace", &ManagerNew::QoflRace);
    t.field("DialogBuyRace", &ManagerNew::DialogBuyRace);
    t.operation("OptionsWindowShowClose", &ManagerNew::OptionsWindowShowClose);
    t.operation("SetLowQuality", &ManagerNew::SetLowQuality);
    t.operation("SetMediumQuality", &ManagerNew::SetMediumQuality);
    t.operation("SetUltraQuality", &ManagerNew::SetUltraQuality);
    t.operation("CarUpgradedNumberNow", &ManagerNew::CarUpgradedNumberNow);
    t.operation("ListUpgradeWindowShowClose", &ManagerNew::ListUpgradeWindowShowClose);
    t.operation("ListUpgradeWindowClose", &ManagerNew::ListUpgradeWindowClose);
    t.operation("ListChangeColorObjShow", &ManagerNew::ListChangeColorObjShow);
    t.operation("ListChangeColorObjClose", &ManagerNew::ListChangeColorObjClose);
    t.operation("SelectCarShowHide", &ManagerNew::SelectCarShowHide);
    t.operation("SelectMapShowHide", &ManagerNew::SelectMapShowHide);
    t.operation("AboutShowClose", &ManagerNew::AboutShowClose);
    t.operation("DialogBuyMapShowClose", &ManagerNew::DialogBuyMapShowClose);
    t.operation("DialogNoCoinBuyCarShowClose", &ManagerNew::DialogNoCoinBuyCarShowClose);
    t.operation("DialogExitGameShowClose", &ManagerNew::DialogExitGameShowClose);
    t.operation("DialogExitYes", &ManagerNew::DialogExitYes);
    t.operation("ShowBalance", &ManagerNew::ShowBalance);
}

namespace {
engine::PreferenceStore& store() { return engine::preferences(); }

// A value from an earlier run wins over the default: a stored "TedadCar" of 8 stays 8, while an
// absent one becomes 5.
void writeWhenAbsent(const char* key, int value) {
    if (!store().hasKey(key)) store().setInt(key, value);
}
}  // namespace

// Screen orientation needs no call here: the desktop window is always landscape.
void ManagerNew::onCreate() {
    writeWhenAbsent("RaceUnlock", 0);
    // At any other value QoflRace is left in the state the scene gave it.
    if (store().getInt("RaceUnlock") == 1) menu::hide(QoflRace);
    initialiseAudioToggle();
    // Both steps belong to the first run. Once the key exists, this block neither rewrites it nor
    // touches the graphics level.
    if (!store().hasKey("QualityGameCar")) {
        store().setInt("QualityGameCar", 0);
        engine::GraphicsQuality::setLevel(0, true);
    }
    writeWhenAbsent("TedadDor", 1);
    writeWhenAbsent("TedadCar", 5);
    writeWhenAbsent("SateGame", 2);
    // Safe to repeat, since the function returns at once when "MapNumber" exists; the call in
    // MapSelect::onStart therefore doesn't reset the player's map.
    MapSelect::writeFirstRunKeys();
}

// The settings panel may be missing from a scene; then only the key is written.
void ManagerNew::initialiseAudioToggle() {
    auto* settings = scene().findComponent<Vel_SettingsManager>();
    // Null when either the panel or its toggle is missing, which is why both uses below test the
    // pointer.
    engine::Toggle* toggle = settings && settings->audioToggle ? settings->audioToggle.get() : nullptr;
    if (!store().hasKey("BkAudio")) {
        // Written whether or not there is a toggle, so the key exists by the time the lines below
        // read or apply it.
        store().setInt("BkAudio", 0);
        if (toggle) toggle->setIsOn(false);
    }
    // The toggle follows the store here, not the other way round: 1 means on, any other value off.
    // No notification is wanted because nothing has been changed by the player.
    if (toggle) toggle->setIsOnWithoutNotify(store().getInt("BkAudio") == 1);
    Vel_SettingsManager::applyStoredSound();
}

void ManagerNew::onStart() {
    menu::show(SelectCarScence);
    menu::hide(SelectMapScence);
    ShowBalance();
}

// Purchases anywhere in the menus change the balance: the mode screen shows the current one.
void ManagerNew::onUpdate() {
    // The comparison keeps the text from being rebuilt on frames where the balance stands still.
    if (Pax_Preferences::GetCurrency() != EmtyazKol) ShowBalance();
}

void ManagerNew::ShowBalance() {
    // The cache has to be refreshed along with the text, because onUpdate compares against it; a
    // stale value would make it call this method on every frame.
    EmtyazKol = Pax_Preferences::GetCurrency();
    menu::setText(Emtyaz, menu::grouped(EmtyazKol));
}

// Closes the window if it is showing. Otherwise it first sets the quality caption from the stored
// level and then opens the window, so the player sees the current setting.
void ManagerNew::OptionsWindowShowClose() {
    if (menu::showing(OptionsWindow)) {
        menu::hide(OptionsWindow);
        return;
    }
    if (store().hasKey("QualityGameCar")) {
        // The order matches the levels passed by the three setters: 0 low, 1 medium, 2 ultra.
        // Pointers avoid copying the references.
        const std::array<const engine::Ref<engine::Text>*, 3> captions{&LowText, &MediumText, &UltraText};
        const int stored = store().getInt("QualityGameCar");
        // The range check guards the array index: a stored 3 or -1 leaves the caption as it was,
        // and the window still opens.
        if (stored >= 0 && stored < 3) menu::setText(QualitySetText, menu::textOf(*captions[static_cast<std::size_t>(stored)]));
    } else {
        // With no stored choice, low is not just displayed but also saved and applied.
        SetLowQuality();
    }
    menu::show(OptionsWindow);
}

// The level is both the stored value and the engine's quality level, and OptionsWindowShowClose
// uses it as a caption index too, so a new level needs a change in all of these places.
void ManagerNew::setQuality(int level, const engine::Ref<engine::Text>& caption) {
    menu::setText(QualitySetText, menu::textOf(caption));
    store().setInt("QualityGameCar", level);
    engine::GraphicsQuality::setLevel(level, true);
}

void ManagerNew::SetLowQuality() { setQuality(0, LowText); }
void ManagerNew::SetMediumQuality() { setQuality(1, MediumText); }
void ManagerNew::SetUltraQuality() { setQuality(2, UltraText); }

void ManagerNew::CarUpgradedNumberNow() {
    // Car numbers are 1-based, so an active Cars[2] gives 3. If several are active the highest
    // index wins, and if none is, the previous number stays. The test is on the hierarchy, so a
    // car under an inactive parent doesn't count.
    for (int i = 0; i < 9; ++i)
        if (const auto& car = Cars[static_cast<std::size_t>(i)]; car && car->activeInHierarchy()) CarUpgradedNumber = i + 1;
}

void ManagerNew::ListUpgradeWindowShowClose() { menu::toggle(ListUpgradeWindow); }
void ManagerNew::ListUpgradeWindowClose() { menu::hide(ListUpgradeWindow); }

// Opens the colour list with its first pages closed, whatever page was open when it was last
// hidden.
void ManagerNew::ListChangeColorObjShow() {
    menu::show(ListChangeColorObj);
    // The loop below dereferences the object, so an unassigned one has to stop here.
    if (!ListChangeColorObj) return;
    // Bounded by both 5 and the child count: a list with three children has three switched off,
    // and children from the sixth on are left alone.
    for (int page = 0; page < 5 && page < ListChangeColorObj->childCount(); ++page) ListChangeColorObj->child(page)->setActive(false);
}

void ManagerNew::ListChangeColorObjClose() { menu::hide(ListChangeColorObj); }
void ManagerNew::SelectCarShowHide() { menu::toggle(SelectCarScence); }
void ManagerNew::SelectMapShowHide() { menu::toggle(SelectMapScence); }
void ManagerNew::AboutShowClose() { menu::toggle(About); }
void ManagerNew::DialogBuyMapShowClose() { menu::toggle(DialogBuyMap); }
void ManagerNew::DialogNoCoinBuyCarShowClose() { menu::toggle(DialogNoCoinBuyCar); }
void ManagerNew::DialogExitGameShowClose() { menu::toggle(DialogExitGame); }
void ManagerNew::DialogExitYes() { engine().requestQuit(); }
