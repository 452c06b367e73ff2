#pragma once
// The five-map chooser: one map panel at a time, each map with its own lock and price, and a race
// launch on map 1's track with fixed prizes.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/HandOverRef.h"
#include "game/common/MenuSounds.h"

class ManagerNew;

class MapSelect : public engine::Component {
public:
    static constexpr int kMaps = 5;

    engine::Ref<engine::SceneObject> Map1, Map2, Map3, Map4, Map5;
    int MapNumber = 1;
    std::string MapLoad;
    engine::Ref<engine::SceneObject> QoflMap1, QoflMap2, QoflMap3, QoflMap4, QoflMap5;
    engine::Ref<engine::SceneObject> SettRace1;
    engine::Ref<engine::SceneObject> StartGameMap1, StartGameMap2, StartGameMap3, StartGameMap4, StartGameMap5;
    engine::Ref<ManagerNew> ManagerNewScr;
    int PriceMap1 = 0, PriceMap2 = 0, PriceMap3 = 0, PriceMap4 = 0, PriceMap5 = 0;
    // The garage's menu sounds, found at start.
    HandOverRef<MenuSounds> Vel_GarageManagerScr;

    void onStart() override;
    void NextMap();
    void PreviousMap();
    void MapIsUnlock();
    void QoflMapUnlock();
    void SelectRace();
    // "MapNumber" and "Map1".."Map5" on a first run; the main menu writes them at start too, so that
    // they exist whichever panel is open.
    static void writeFirstRunKeys();

private:
    void showMap();
    int priceOf(int map) const;
    static bool unlocked(int map);
};
