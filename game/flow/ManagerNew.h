#pragma once
// The main menu's controller: writes the first-run defaults when the menu is created, shows the coin
// balance, opens and closes the menu's windows and dialogs, and sets the graphics quality.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ManagerNew : public engine::Component {
public:
    engine::Ref<engine::SceneObject> GameMamagerObj;
    engine::Ref<engine::SceneObject> SelectCarScence;
    engine::Ref<engine::SceneObject> SelectMapScence;
    engine::Ref<engine::Text> Emtyaz;
    int EmtyazKol = 0;
    engine::Ref<engine::SceneObject> About;
    engine::Ref<engine::SceneObject> DialogBuyMap;
    engine::Ref<engine::SceneObject> DialogNoCoinBuyCar;
    engine::Ref<engine::SceneObject> OptionsWindow;
    engine::Ref<engine::SceneObject> DialogExitGame;
    int CarUpgradedNumber = 0;
    std::array<engine::Ref<engine::SceneObject>, 10> Cars;
    engine::Ref<engine::SceneObject> ListUpgradeWindow;
    engine::Ref<engine::SceneObject> ListChangeColorObj;
    engine::Ref<engine::Text> QualitySetText;
    engine::Ref<engine::Text> LowText;
    engine::Ref<engine::Text> MediumText;
    engine::Ref<engine::Text> UltraText;
    engine::Ref<engine::SceneObject> SelectMode;
    engine::Ref<engine::SceneObject> SelectRace;
    engine::Ref<engine::SceneObject> loadingUi;
    engine::Ref<engine::SceneObject> QoflRace;
    engine::Ref<engine::SceneObject> DialogBuyRace;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void OptionsWindowShowClose();
    void SetLowQuality();
    void SetMediumQuality();
    void SetUltraQuality();
    void CarUpgradedNumberNow();
    void ListUpgradeWindowShowClose();
    void ListUpgradeWindowClose();
    void ListChangeColorObjShow();
    void ListChangeColorObjClose();
    void SelectCarShowHide();
    void SelectMapShowHide();
    void AboutShowClose();
    void DialogBuyMapShowClose();
    void DialogNoCoinBuyCarShowClose();
    void DialogExitGameShowClose();
    void DialogExitYes();

    // Shows the stored balance in Emtyaz (other menu panels call this after a purchase).
    void ShowBalance();

private:
    void initialiseAudioToggle();
    void setQuality(int level, const engine::Ref<engine::Text>& caption);
};
