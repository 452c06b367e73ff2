// The five upgrades, one level at a time, bought for the car on display.
#include <array>

#include "game/common/MenuObjects.h"
#include "game/common/NumberText.h"
#include "game/garage/Vel_GarageManager.h"
#include "game/persistence/Pax_Preferences.h"

struct Vel_GarageManager::UpgradeCategory {
    // Also serves as the key by which Button_AcceptUpgrade finds the category, so no two labels
    // may be alike.
    const char* label;  // the confirmation text before the price
    int price;
    // Points into the shared vehicle data, so raising a level here is seen by everything that uses
    // it.
    std::vector<int>* levels;
    void (*store)(int vehicleNumber, int level);
};

namespace {
constexpr int kCategoryCount = 5;
}

Vel_GarageManager::UpgradeCategory Vel_GarageManager::category(int index) {
    PlayableVehicles& v = *vehicles_;
    // The row order is fixed by the numbers the upgrade buttons pass to buyUpgrade, 0 for top
    // speed to 4 for steering. Rebuilding the table on each call picks up the current prices.
    const std::array<UpgradeCategory, kCategoryCount> table{{
        {"Upgrade Top Speed\nfor\n", v.upgradeSpeedPrice, &v.topSpeedLevel, &Pax_Preferences::SetVehicleTopSpeedLevel},
        {"Upgrade Acceleration\nfor\n", v.upgradeAccelerationPrice, &v.torqueLevel, &Pax_Preferences::SetVehicleAccelerationLevel},
        {"Upgrade Brake Power\nfor\n", v.upgradeBrakesPrice, &v.brakeTorqueLevel, &Pax_Preferences::SetVehicleBrakePowerLevel},
        {"Upgrade Tire Traction\nfor\n", v.upgradeTiresPrice, &v.tireTractionLevel, &Pax_Preferences::SetVehicleTireTractionLevel},
        {"Upgrade Steer Sensitivity\nfor\n", v.upgradeSteeringPrice, &v.steerSensitivityLevel,
         &Pax_Preferences::SetVehicleSteerSensitivityLevel},
    }};
    return table[static_cast<std::size_t>(index)];
}

void Vel_GarageManager::Button_Upgrades() {
    if (upgradeChange) {
        upgradeChange = false;
        cameraOffset = cameraOffsetDefault;
        menu::hide(uI.upgradesWindow);
        menu::hide(uI.upgradesConfirmWindow);
        menu::show(uI.NextCarBtn);
        menu::show(uI.PreCarBtn);
    } else {
        cameraOffset = cameraOffsetUpgrades;
        menu::show(uI.upgradesWindow);
        menu::hide(uI.NextCarBtn);
        menu::hide(uI.PreCarBtn);
        AudioMenuSelect();
        upgradeChange = true;
    }
    showPlainBalance();
}

void Vel_GarageManager::buyUpgrade(int index) {
    const UpgradeCategory c = category(index);
    AudioMenuSelect();
    // The text must be set before Button_AcceptUpgrade runs, because that method reads it back to
    // learn what is being bought.
    menu::setText(uI.upgradeConfirmText, c.label + menu::grouped(c.price));
    refreshCurrency();
    if (currency < c.price) toggleNoCoinDialog();
    else Button_AcceptUpgrade();
    showPlainBalance();
}

void Vel_GarageManager::Button_TopSpeed() { buyUpgrade(0); }
void Vel_GarageManager::Button_Acceleration() { buyUpgrade(1); }
void Vel_GarageManager::Button_BrakePower() { buyUpgrade(2); }
void Vel_GarageManager::Button_TireTraction() { buyUpgrade(3); }
void Vel_GarageManager::Button_SteerSensitivity() { buyUpgrade(4); }

// The confirmation text names the category being bought.
void Vel_GarageManager::Button_AcceptUpgrade() {
    refreshCurrency();
    const std::string chosen = menu::textOf(uI.upgradeConfirmText);
    const auto n = static_cast<std::size_t>(vehicleNumber);
    for (int index = 0; index < kCategoryCount; ++index) {
        const UpgradeCategory c = category(index);
        // Label and grouped price must both match, so text built in any other way buys nothing.
        if (chosen != c.label + menu::grouped(c.price)) continue;
        // Only the member changes here; the balance is stored once after the loop. With 8000
        // coins, a price of 1500 and level 2, the result is 6500 coins and level 3.
        currency -= c.price;
        ++(*c.levels)[n];
        c.store(vehicleNumber, (*c.levels)[n]);
    }
    menu::hide(uI.upgradesConfirmWindow);
    Pax_Preferences::SetCurrency(currency);
    // Comes last so that the car is refreshed with the new level already in the shared data.
    UpdateCar();
}
