/*
 * Keeps the page number as the panel's own state next to references to its cards, arrows, locks,
 * buttons and dialogs. Handlers without arguments work from that number or a fixed map.
 */
#pragma once
// The race map panel: three pages of race tracks, tracks 2 and 3 bought with coins, and the launch of
// the chosen track.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ManagerNew;

class ModeRaceScript : public engine::Component {
public:
    // Counts from 1 and is mirrored in the preference of the same name; turnTo writes both.
    int RaceMapNumber = 1;
    engine::Ref<engine::Text> Emtyazat;
    engine::Ref<engine::SceneObject> RaceDriveMap1, RaceDriveMap2, RaceDriveMap3;
    engine::Ref<engine::SceneObject> NextMap, PreMap;
    engine::Ref<engine::SceneObject> QoflRaceMap1, QoflRaceMap2, QoflRaceMap3;
    engine::Ref<engine::SceneObject> BtnStartGame1, BtnStartGame2, BtnStartGame3;
    engine::Ref<engine::SceneObject> DialogNoCoin;
    engine::Ref<engine::SceneObject> DialogBuyMapRaceDrive1, DialogBuyMapRaceDrive2, DialogBuyMapRaceDrive3;
    engine::Ref<ManagerNew> ManagerNewScr;

    // The amounts actually charged, independent of the values given to the dialog methods.
    static constexpr int kMap2Price = 50000;
    static constexpr int kMap3Price = 60000;

    void onEnable() override;

    void MapDriveNext();
    void MapDrivePrive();
    void DialogBuyRaceMap2(int value);
    void DialogBuyRaceMap3(int value);
    void BuyRaceMap2();
    void BuyRaceMap3();
    void GoToRaceScence(const std::string& NameScence);

private:
    // Expects a page from 1 to 3.
    void turnTo(int page);
};
