#pragma once
// The free-drive map panel: two pages of city maps (map 3 shares the second page with map 2), maps 2
// and 3 bought with coins, and the launch of the chosen map.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ManagerNew;

class ModeFreeDriveScript : public engine::Component {
public:
    int FreeMapNumber = 1;
    engine::Ref<engine::Text> Emtyazat;
    engine::Ref<engine::SceneObject> FreeDriveMap1, FreeDriveMap2, FreeDriveMap3;
    engine::Ref<engine::SceneObject> NextMap, PreMap;
    engine::Ref<engine::SceneObject> QoflFreeMap1, QoflFreeMap2, QoflFreeMap3;
    engine::Ref<engine::SceneObject> BtnStartGame1, BtnStartGame2, BtnStartGame3;
    engine::Ref<engine::SceneObject> DialogNoCoin;
    engine::Ref<engine::SceneObject> DialogBuyMapFreeDrive1, DialogBuyMapFreeDrive2, DialogBuyMapFreeDrive3;
    engine::Ref<ManagerNew> ManagerNewScr;

    static constexpr int kMap2Price = 60000;
    static constexpr int kMap3Price = 60000;

    void onEnable() override;

    void MapDriveNext();
    void MapDrivePrive();
    void DialogBuyFreeMap2(int value);
    void DialogBuyFreeMap3(int value);
    void BuyFreeMap2();
    void BuyFreeMap3();
    void GoToFreeScence(const std::string& NameScence);

private:
    void turnTo(int page);
};
