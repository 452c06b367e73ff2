/*
 * Runs a car-select menu whose state lives in the preference store: "CarCliked" holds the number
 * of the card on show, and one key per car holds its availability. onStart fills and reads those
 * keys, then the arrow handlers step the number and pass it to showCar, which stores it and
 * redraws card and lock. The panel handlers keep no flags of their own; they read whether a panel
 * is showing and derive the next state from that.
 */
#include "game/garage/ScenceMenagerSelect.h"

#include "engine/core/Time.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/common/MenuObjects.h"

LANEWAY_COMPONENT(ScenceMenagerSelect) {
    t.field("ObjArrowLeft", &ScenceMenagerSelect::ObjArrowLeft);
    t.field("ObjArrowRight", &ScenceMenagerSelect::ObjArrowRight);
    t.field("UpgradePaintShop", &ScenceMenagerSelect::UpgradePaintShop);
    t.field("UpgradeBodyColor", &ScenceMenagerSelect::UpgradeBodyColor);
    t.field("UpgradeRimColor", &ScenceMenagerSelect::UpgradeRimColor);
    t.field("UpgradeNeonColor", &ScenceMenagerSelect::UpgradeNeonColor);
    t.field("UpgradeCar", &ScenceMenagerSelect::UpgradeCar);
    t.field("OptionMenu", &ScenceMenagerSelect::OptionMenu);
    t.field("ExitGameMenu", &ScenceMenagerSelect::ExitGameMenu);
    t.field("Car", &ScenceMenagerSelect::Car);
    t.field("Qofl", &ScenceMenagerSelect::Qofl);
    t.operation("NextCar", &ScenceMenagerSelect::NextCar);
    t.operation("PreCar", &ScenceMenagerSelect::PreCar);
    t.operation("SPaintShop", &ScenceMenagerSelect::SPaintShop);
    t.operation("SBodyColor", &ScenceMenagerSelect::SBodyColor);
    t.operation("SRimColor", &ScenceMenagerSelect::SRimColor);
    t.operation("SNeonColor", &ScenceMenagerSelect::SNeonColor);
    t.operation("SUpgradeCar", &ScenceMenagerSelect::SUpgradeCar);
    t.operation("SoptionMenu", &ScenceMenagerSelect::SoptionMenu);
    t.operation("ExitGameMenushow", &ScenceMenagerSelect::ExitGameMenushow);
    t.operation("ExitGameApp", &ScenceMenagerSelect::ExitGameApp);
}

namespace {
engine::PreferenceStore& store() { return engine::preferences(); }
std::string carKey(int i) { return "Car" + std::to_string(i); }
constexpr int kAvailable = 1;
}  // namespace

void ScenceMenagerSelect::onStart() {
    // A missing "CarCliked" marks a first run, so the defaults are written once; on later starts
    // the stored choice and car states survive.
    if (!store().hasKey("CarCliked")) {
        store().setInt("CarCliked", 0);
        for (int i = 0; i < kCars; ++i) store().setInt(carKey(i), 0);
    }
    // Cars 0 and 1 are made available on each start, after the first-run block, which would
    // otherwise set them back to 0.
    store().setInt(carKey(0), kAvailable);
    store().setInt(carKey(1), kAvailable);
    for (int i = 0; i < kCars; ++i)
        if (store().getInt(carKey(i)) == kAvailable) menu::hide(Qofl[static_cast<std::size_t>(i)]);
    menu::show(Car[static_cast<std::size_t>(shownCar())]);
}

// A stored car number outside the menu's cars (a damaged or older store) shows the first car: the
// arrows step from a car the menu has.
int ScenceMenagerSelect::shownCar() {
    const int c = store().getInt("CarCliked");
    return c >= 0 && c < kCars ? c : 0;
}

// Wraps at the end: from car 5 it goes to 6, and from 6 back to 0.
void ScenceMenagerSelect::NextCar() {
    const int c = shownCar();
    showCar(c < kCars - 1 ? c + 1 : 0);
}

// Wraps the other way: from car 0 it goes to kCars - 1, which is 6.
void ScenceMenagerSelect::PreCar() {
    const int c = shownCar();
    showCar(c > 0 ? c - 1 : kCars - 1);
}

// A car whose key was never written counts as locked.
void ScenceMenagerSelect::showCar(int c) {
    // The number must lie in 0 to kCars - 1, as it indexes both arrays; the two callers ensure
    // that. It is stored for a locked car too, so the menu reopens on the card last viewed.
    store().setInt("CarCliked", c);
    for (const auto& car : Car) menu::hide(car);
    menu::show(Car[static_cast<std::size_t>(c)]);
    for (const auto& lock : Qofl) menu::hide(lock);
    if (store().getInt(carKey(c)) == 0) menu::show(Qofl[static_cast<std::size_t>(c)]);
}

void ScenceMenagerSelect::showArrows(bool shown) {
    menu::show(ObjArrowLeft, shown);
    menu::show(ObjArrowRight, shown);
}

void ScenceMenagerSelect::SPaintShop() {
    const bool open = menu::showing(UpgradePaintShop);
    menu::show(UpgradePaintShop, !open);
    // The value read before the switch is reused: if the shop was open it is now closed and the
    // arrows return, otherwise they hide.
    showArrows(open);
    for (const auto* panel : {&UpgradeBodyColor, &UpgradeRimColor, &UpgradeNeonColor, &UpgradeCar}) menu::hide(*panel);
}

// Opening one colour panel closes the other two; closing it leaves the arrows hidden.
void ScenceMenagerSelect::openColourPanel(const engine::Ref<engine::SceneObject>& panel) {
    if (menu::showing(panel)) {
        menu::hide(panel);
        return;
    }
    menu::show(panel);
    showArrows(false);
    // The list holds the panel being opened as well, so it is skipped by object identity; without
    // that test it would be hidden again at once.
    for (const auto* other : {&UpgradeBodyColor, &UpgradeRimColor, &UpgradeNeonColor, &UpgradeCar})
        if (other->get() != panel.get()) menu::hide(*other);
}

void ScenceMenagerSelect::SBodyColor() { openColourPanel(UpgradeBodyColor); }
void ScenceMenagerSelect::SRimColor() { openColourPanel(UpgradeRimColor); }
void ScenceMenagerSelect::SNeonColor() { openColourPanel(UpgradeNeonColor); }

void ScenceMenagerSelect::SUpgradeCar() {
    const bool open = menu::showing(UpgradeCar);
    menu::show(UpgradeCar, !open);
    showArrows(open);
    if (!open)
        for (const auto* panel : {&UpgradeBodyColor, &UpgradeRimColor, &UpgradeNeonColor}) menu::hide(*panel);
}

void ScenceMenagerSelect::SoptionMenu() { menu::toggle(OptionMenu); }
void ScenceMenagerSelect::ExitGameMenushow() { menu::toggle(ExitGameMenu); }
void ScenceMenagerSelect::ExitGameApp() { engine().requestQuit(); }
