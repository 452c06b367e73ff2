// Browsing the roster and buying cars.
#include "game/flow/ManagerNew.h"
#include "game/common/MenuObjects.h"
#include "game/common/NumberText.h"
#include "game/garage/Vel_GarageManager.h"
#include "game/persistence/Pax_Preferences.h"

namespace {
// Hiding first makes the button go through a fresh show even if it was already visible, as when
// browsing from one unlocked car to another.
void restart(const engine::Ref<engine::SceneObject>& object) {
    menu::hide(object);
    menu::show(object);
}
}  // namespace

// An unlocked car becomes the stored choice as soon as it is shown; a locked one shows its price.
void Vel_GarageManager::applySelectionRule() {
    const auto n = static_cast<std::size_t>(vehicleNumber);
    if (vehicles_->carUnlocked[n]) {
        menu::hide(uI.buyCarButton);
        restart(uI.selectCarButton);
        Pax_Preferences::SetVehicleNumber(vehicleNumber);
    } else {
        menu::hide(uI.selectCarButton);
        restart(uI.buyCarButton);
        menu::setText(uI.selectCarText, menu::grouped(vehicles_->price[n]));
    }
}

void Vel_GarageManager::NextCar() {
    menu::hide(uI.buyCarConfirmWindow);
    AudioMenuSelect();
    // The old model must be hidden before vehicleNumber moves on, or two cars would stand on
    // display. The at() call throws if sceneCarModel has no entry for the car.
    menu::hide(sceneCarModel.at(static_cast<std::size_t>(vehicleNumber)));
    vehicleNumber = vehicleNumber >= vehicles_->numberOfCars - 1 ? 0 : vehicleNumber + 1;
    menu::show(sceneCarModel.at(static_cast<std::size_t>(vehicleNumber)));
    menu::setText(uI.carNameText, vehicles_->vehicleNames[static_cast<std::size_t>(vehicleNumber)]);
    applySelectionRule();
    // SelectRace copies currentVehicleNumber into the race data, so it has to follow each step
    // through the roster.
    vehicles_->currentVehicleNumber = vehicleNumber;
    applyNameLabelRule();
    UpdateCar();
}

// The roster subtitle follows the car both ways (it kept the last car's name after "<").
void Vel_GarageManager::PreviousCar() {
    menu::hide(uI.buyCarConfirmWindow);
    AudioMenuSelect();
    menu::hide(sceneCarModel.at(static_cast<std::size_t>(vehicleNumber)));
    // Wraps from the first car to the last: with 10 cars, 0 goes to 9.
    vehicleNumber = vehicleNumber <= 0 ? vehicles_->numberOfCars - 1 : vehicleNumber - 1;
    menu::show(sceneCarModel.at(static_cast<std::size_t>(vehicleNumber)));
    menu::setText(uI.carNameText, vehicles_->vehicleNames[static_cast<std::size_t>(vehicleNumber)]);
    applyNameLabelRule();
    applySelectionRule();
    vehicles_->currentVehicleNumber = vehicleNumber;
    UpdateCar();
}

void Vel_GarageManager::Button_BuyCar() {
    const auto n = static_cast<std::size_t>(vehicleNumber);
    menu::setText(uI.buyCarText, "Buy " + vehicles_->vehicleNames[n] + "\nfor\n$" + menu::grouped(vehicles_->price[n]));
    refreshCurrency();
    // A balance equal to the price is enough: 20000 coins open the confirmation for a car costing
    // 20000.
    if (currency < vehicles_->price[n]) {
        showNoCoinDialog();
    } else {
        menu::show(uI.carConfirmWindow);
        AudioMenuSelect();
    }
    showPlainBalance();
}

void Vel_GarageManager::AcceptPurchase() {
    const auto n = static_cast<std::size_t>(vehicleNumber);
    menu::hide(uI.carConfirmWindow);
    Pax_Preferences::SetVehicleLock(vehicleNumber, "UNLOCKED");
    // The preference keeps the unlocking, while this flag is what applySelectionRule reads when
    // the car is next shown.
    vehicles_->carUnlocked[n] = true;
    // SetCurrency replaces the whole balance, so the price must come off a fresh figure; an older
    // one would wipe out coins credited while the window was open.
    refreshCurrency();
    Pax_Preferences::SetCurrency(currency - vehicles_->price[n]);
    Pax_Preferences::SetVehicleNumber(vehicleNumber);
    UpdateCurrency();
    menu::hide(uI.buyCarButton);
    menu::show(uI.selectCarButton);
    showPlainBalance();
}

void Vel_GarageManager::DeclinePurchase() {
    // Hides every purchase confirmation, so one decline method serves them all without knowing
    // which is open.
    for (const auto* window : {&uI.carConfirmWindow, &uI.paintConfirmWindow, &uI.glowConfirmWindow, &uI.glassColorConfirmWindow,
                               &uI.brakeColorConfirmWindow, &uI.rimColorConfirmWindow, &uI.upgradesConfirmWindow})
        menu::hide(*window);
    AudioMenuBack();
}
