#pragma once
// The small car-select menu: seven car cards browsed with arrows, lock icons over the cars not yet
// available, and the menu's panels. It keeps its own stored choice, apart from the garage roster.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ScenceMenagerSelect : public engine::Component {
public:
    static constexpr int kCars = 7;

    engine::Ref<engine::SceneObject> ObjArrowLeft, ObjArrowRight;
    engine::Ref<engine::SceneObject> UpgradePaintShop, UpgradeBodyColor, UpgradeRimColor, UpgradeNeonColor, UpgradeCar;
    engine::Ref<engine::SceneObject> OptionMenu, ExitGameMenu;
    std::array<engine::Ref<engine::SceneObject>, kCars> Car;
    std::array<engine::Ref<engine::SceneObject>, kCars> Qofl;

    void onStart() override;
    void NextCar();
    void PreCar();
    void SPaintShop();
    void SBodyColor();
    void SRimColor();
    void SNeonColor();
    void SUpgradeCar();
    void SoptionMenu();
    void ExitGameMenushow();
    void ExitGameApp();

private:
    static int shownCar();
    void showCar(int c);
    void showArrows(bool shown);
    void openColourPanel(const engine::Ref<engine::SceneObject>& panel);
};
