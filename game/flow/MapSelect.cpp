/*
 * Lets the player step through five maps, buy locked ones and start a race on the one shown. The
 * chosen number and the unlock flags live in the preferences, and MapNumber mirrors the first of
 * them, so the arrows write both before redrawing through showMap. Buying is split in two:
 * MapIsUnlock opens the dialog that fits the balance, and QoflMapUnlock makes the purchase after
 * checking the balance again. SelectRace hands car, mode and prizes to the race through
 * Pax_Preferences before it loads the level.
 */
#include "game/flow/MapSelect.h"

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/ManagerNew.h"
#include "game/common/MenuObjects.h"
#include "game/flow/PlaySceneLauncher.h"
#include "game/persistence/Pax_Preferences.h"

LANEWAY_COMPONENT(MapSelect) {
    t.field("Map1", &MapSelect::Map1);
    t.field("Map2", &MapSelect::Map2);
    t.field("Map3", &MapSelect::Map3);
    t.field("Map4", &MapSelect::Map4);
    t.field("Map5", &MapSelect::Map5);
    t.field("MapNumber", &MapSelect::MapNumber);
    t.field("MapLoad", &MapSelect::MapLoad);
    t.field("QoflMap1", &MapSelect::QoflMap1);
    t.field("QoflMap2", &MapSelect::QoflMap2);
    t.field("QoflMap3", &MapSelect::QoflMap3);
    t.field("QoflMap4", &MapSelect::QoflMap4);
    t.field("QoflMap5", &MapSelect::QoflMap5);
    t.field("SettRace1", &MapSelect::SettRace1);
    t.field("StartGameMap1", &MapSelect::StartGameMap1);
    t.field("StartGameMap2", &MapSelect::StartGameMap2);
    t.field("StartGameMap3", &MapSelect::StartGameMap3);
    t.field("StartGameMap4", &MapSelect::StartGameMap4);
    t.field("StartGameMap5", &MapSelect::StartGameMap5);
    t.field("ManagerNewScr", &MapSelect::ManagerNewScr);
    t.field("PriceMap1", &MapSelect::PriceMap1);
    t.field("PriceMap2", &MapSelect::PriceMap2);
    t.field("PriceMap3", &MapSelect::PriceMap3);
    t.field("PriceMap4", &MapSelect::PriceMap4);
    t.field("PriceMap5", &MapSelect::PriceMap5);
    t.operation("NextMap", &MapSelect::NextMap);
    t.operation("PreviousMap", &MapSelect::PreviousMap);
    t.operation("MapIsUnlock", &MapSelect::MapIsUnlock);
    t.operation("QoflMapUnlock", &MapSelect::QoflMapUnlock);
    t.operation("SelectRace", &MapSelect::SelectRace);
}

namespace {
engine::PreferenceStore& store() { return engine::preferences(); }
// Map numbers are 1-based here too: map 3 has the key "Map3".
std::string mapKey(int map) { return "Map" + std::to_string(map); }
constexpr int kRaceNumber = 2;
constexpr std::array<int, 3> kPrizes{10000, 7000, 5000};
}  // namespace

void MapSelect::onStart() {
    Vel_GarageManagerScr = MenuSounds::find(scene());
    ManagerNewScr = scene().findComponent<ManagerNew>();
    // Has to come before the read below, so that a first run gets map 1 from the store.
    writeFirstRunKeys();
    MapNumber = store().getInt("MapNumber");
    showMap();
}

void MapSelect::writeFirstRunKeys() {
    // This one key stands for the whole set: if it exists, the five unlock flags are left alone,
    // including those the player has paid for.
    if (store().hasKey("MapNumber")) return;
    store().setInt("MapNumber", 1);
    // Maps 1 and 2 are open from the start; 3 to 5 must be bought.
    const std::array<int, kMaps> firstUnlocks{1, 1, 0, 0, 0};
    for (int map = 1; map <= kMaps; ++map) store().setInt(mapKey(map), firstUnlocks[static_cast<std::size_t>(map - 1)]);
}

bool MapSelect::unlocked(int map) { return store().getInt(mapKey(map)) == 1; }

int MapSelect::priceOf(int map) const {
    const std::array<int, kMaps> prices{PriceMap1, PriceMap2, PriceMap3, PriceMap4, PriceMap5};
    // A number outside 1 to 5 gives price 0 instead of an index outside the array.
    return map >= 1 && map <= kMaps ? prices[static_cast<std::size_t>(map - 1)] : 0;
}

// Redraws the chooser from MapNumber and the stored flags. The three arrays put the separate scene
// fields in map order, so one index picks the panel, lock and start button of the same map.
void MapSelect::showMap() {
    const std::array<const engine::Ref<engine::SceneObject>*, kMaps> panels{&Map1, &Map2, &Map3, &Map4, &Map5};
    const std::array<const engine::Ref<engine::SceneObject>*, kMaps> locks{&QoflMap1, &QoflMap2, &QoflMap3, &QoflMap4, &QoflMap5};
    const std::array<const engine::Ref<engine::SceneObject>*, kMaps> starts{&StartGameMap1, &StartGameMap2, &StartGameMap3,
                                                                             &StartGameMap4, &StartGameMap5};
    for (int map = 1; map <= kMaps; ++map) {
        const auto i = static_cast<std::size_t>(map - 1);
        menu::show(*panels[i], map == MapNumber);
        // A locked map gets no call here: its lock and start button keep the state the scene gave
        // them. That is enough as long as unlocking goes one way.
        if (unlocked(map)) {
            menu::show(*starts[i]);
            menu::hide(*locks[i]);
        }
    }
    // Follows the map on screen, not map 1: it disappears when the player pages to a locked map.
    menu::show(SettRace1, unlocked(MapNumber));
}

void MapSelect::NextMap() {
    if (Vel_GarageManagerScr) Vel_GarageManagerScr->playMenuSelect();
    // Wraps round, so map 5 is followed by map 1.
    MapNumber = MapNumber >= kMaps ? 1 : MapNumber + 1;
    store().setInt("MapNumber", MapNumber);
    showMap();
}

void MapSelect::PreviousMap() {
    if (Vel_GarageManagerScr) Vel_GarageManagerScr->playMenuSelect();
    // Wraps the other way: from map 1 back to map 5.
    MapNumber = MapNumber <= 1 ? kMaps : MapNumber - 1;
    store().setInt("MapNumber", MapNumber);
    showMap();
}

void MapSelect::MapIsUnlock() {
    if (!ManagerNewScr) return;
    // The price must be strictly below the balance: with a price of 5000, a balance of 5000 opens
    // the no-coin dialog and 5001 the purchase dialog.
    menu::show(priceOf(MapNumber) < Pax_Preferences::GetCurrency() ? ManagerNewScr->DialogBuyMap : ManagerNewScr->DialogNoCoinBuyCar);
}

void MapSelect::QoflMapUnlock() {
    const int price = priceOf(MapNumber);
    // Repeats the strict comparison from MapIsUnlock, since the balance may have changed while the
    // dialog was open. The unlocked test keeps a second press from charging twice.
    if (price >= Pax_Preferences::GetCurrency() || unlocked(MapNumber)) return;
    Pax_Preferences::SetCurrency(Pax_Preferences::GetCurrency() - price);
    // Comes after the deduction, because ShowBalance reads the stored currency.
    if (ManagerNewScr) ManagerNewScr->ShowBalance();
    store().setInt(mapKey(MapNumber), 1);
    showMap();
}

void MapSelect::SelectRace() {
    // Copies the current car into the race data; if either record is missing, the race keeps the
    // car number it had.
    if (auto races = Pax_Preferences::raceData())
        if (auto vehicles = Pax_Preferences::playableVehicles()) races->vehicleNumber = vehicles->currentVehicleNumber;
    Pax_Preferences::SetGameMode("SINGLE PLAYER");
    Pax_Preferences::SetRaceNumber(kRaceNumber);
    // Places count from 1 and the array from 0: first place gets 10000, second 7000, third 5000.
    for (int place = 1; place <= 3; ++place) Pax_Preferences::SetRaceReward(place, kPrizes[static_cast<std::size_t>(place - 1)]);
    // The round shown is the round that loads: "Level" and the map number.
    menu::launchPlayScene(*this, "Level" + std::to_string(MapNumber));
}
