// Start-up, displays, frame update, music and interface sounds, and the garage's windows.
#include "game/garage/Vel_GarageManager.h"

#include <array>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Material.h"
#include "game/flow/ManagerNew.h"
#include "game/common/MenuObjects.h"
#include "game/common/NumberText.h"
#include "game/garage/VehicleTemplateStats.h"
#include "game/persistence/Pax_Preferences.h"

// The quoted names are separate from the C++ names, so renaming a member here leaves its
// registered name as it was unless the string is changed too.
LANEWAY_COMPONENT(Vel_GarageManager) {
    t.field("lobbyManager", &Vel_GarageManager::lobbyManager);
    t.field("uI", &Vel_GarageManager::uI);
    t.field("UpgradesColorBodyButton", &Vel_GarageManager::UpgradesColorBodyButton);
    t.field("sceneCarModel", &Vel_GarageManager::sceneCarModel);
    t.field("colorChange", &Vel_GarageManager::colorChange);
    t.field("brakeColorChange", &Vel_GarageManager::brakeColorChange);
    t.field("glassColorChange", &Vel_GarageManager::glassColorChange);
    t.field("rimColorChange", &Vel_GarageManager::rimColorChange);
    t.field("glowChange", &Vel_GarageManager::glowChange);
    t.field("upgradeChange", &Vel_GarageManager::upgradeChange);
    t.field("quitConfirmIsOpen", &Vel_GarageManager::quitConfirmIsOpen);
    t.field("carColor", &Vel_GarageManager::carColor);
    t.field("vehicleNumber", &Vel_GarageManager::vehicleNumber);
    t.field("raceNumber", &Vel_GarageManager::raceNumber);
    t.field("currency", &Vel_GarageManager::currency);
    t.field("carAlpha", &Vel_GarageManager::carAlpha);
    t.field("cameraOffset", &Vel_GarageManager::cameraOffset);
    t.field("cameraOffsetDefault", &Vel_GarageManager::cameraOffsetDefault);
    t.field("cameraOffsetUpgrades", &Vel_GarageManager::cameraOffsetUpgrades);
    t.field("cameraShiftSpeed", &Vel_GarageManager::cameraShiftSpeed);
    t.field("velocity", &Vel_GarageManager::velocity);
    t.field("cameraControl", &Vel_GarageManager::cameraControl);
    t.field("firstPrize", &Vel_GarageManager::firstPrize);
    t.field("secondPrize", &Vel_GarageManager::secondPrize);
    t.field("thirdPrize", &Vel_GarageManager::thirdPrize);
    t.field("levelBonusTopSpeed", &Vel_GarageManager::levelBonusTopSpeed);
    t.operation("GetPlayerData", &Vel_GarageManager::GetPlayerData);
    t.operation("UpdateCurrency", &Vel_GarageManager::UpdateCurrency);
    t.operation("UpdateCar", &Vel_GarageManager::UpdateCar);
    t.operation("Button_Play", &Vel_GarageManager::Button_Play);
    t.operation("AudioMusic", &Vel_GarageManager::AudioMusic);
    t.operation("PlayNextAudioTrack", &Vel_GarageManager::PlayNextAudioTrack);
    t.operation("AudioMenuSelect", &Vel_GarageManager::AudioMenuSelect);
    t.operation("AudioMenuBack", &Vel_GarageManager::AudioMenuBack);
    t.operation("Button_Settings", &Vel_GarageManager::Button_Settings);
    t.operation("Button_QuitGame", &Vel_GarageManager::Button_QuitGame);
    t.operation("Button_QuitConfirm", &Vel_GarageManager::Button_QuitConfirm);
    t.operation("Button_Garage", &Vel_GarageManager::Button_Garage);
    t.operation("Button_PaintShop", &Vel_GarageManager::Button_PaintShop);
    t.operation("NextCar", &Vel_GarageManager::NextCar);
    t.operation("PreviousCar", &Vel_GarageManager::PreviousCar);
    t.operation("Button_BuyCar", &Vel_GarageManager::Button_BuyCar);
    t.operation("AcceptPurchase", &Vel_GarageManager::AcceptPurchase);
    t.operation("DeclinePurchase", &Vel_GarageManager::DeclinePurchase);
    t.operation("Button_BodyColor", &Vel_GarageManager::Button_BodyColor);
    t.operation("Button_GlassColor", &Vel_GarageManager::Button_GlassColor);
    t.operation("Button_BrakeColor", &Vel_GarageManager::Button_BrakeColor);
    t.operation("Button_RimColor", &Vel_GarageManager::Button_RimColor);
    t.operation("Button_NeonLightColor", &Vel_GarageManager::Button_NeonLightColor);
    t.operation("Button_BodyColorChange", &Vel_GarageManager::Button_BodyColorChange);
    t.operation("Button_GlassColorChange", &Vel_GarageManager::Button_GlassColorChange);
    t.operation("Button_BrakeColorChange", &Vel_GarageManager::Button_BrakeColorChange);
    t.operation("Button_RimColorChange", &Vel_GarageManager::Button_RimColorChange);
    t.operation("Button_NeonColorChange", &Vel_GarageManager::Button_NeonColorChange);
    t.operation("CarColor", &Vel_GarageManager::CarColor);
    t.operation("GlassColor", &Vel_GarageManager::GlassColor);
    t.operation("BrakeColor", &Vel_GarageManager::BrakeColor);
    t.operation("RimColor", &Vel_GarageManager::RimColor);
    t.operation("GlowColor", &Vel_GarageManager::GlowColor);
    t.operation("SelectPaint", &Vel_GarageManager::SelectPaint);
    t.operation("SelectGlassColor", &Vel_GarageManager::SelectGlassColor);
    t.operation("SelectBrakeColor", &Vel_GarageManager::SelectBrakeColor);
    t.operation("SelectRimColor", &Vel_GarageManager::SelectRimColor);
    t.operation("SelectGlow", &Vel_GarageManager::SelectGlow);
    t.operation("AcceptPurchasePaint", &Vel_GarageManager::AcceptPurchasePaint);
    t.operation("AcceptPurchaseGlassColor", &Vel_GarageManager::AcceptPurchaseGlassColor);
    t.operation("AcceptPurchaseBrakeColor", &Vel_GarageManager::AcceptPurchaseBrakeColor);
    t.operation("AcceptPurchaseRimColor", &Vel_GarageManager::AcceptPurchaseRimColor);
    t.operation("AcceptPurchaseGlow", &Vel_GarageManager::AcceptPurchaseGlow);
    t.operation("Button_Upgrades", &Vel_GarageManager::Button_Upgrades);
    t.operation("Button_TopSpeed", &Vel_GarageManager::Button_TopSpeed);
    t.operation("Button_Acceleration", &Vel_GarageManager::Button_Acceleration);
    t.operation("Button_BrakePower", &Vel_GarageManager::Button_BrakePower);
    t.operation("Button_TireTraction", &Vel_GarageManager::Button_TireTraction);
    t.operation("Button_SteerSensitivity", &Vel_GarageManager::Button_SteerSensitivity);
    t.operation("Button_AcceptUpgrade", &Vel_GarageManager::Button_AcceptUpgrade);
    t.operation("NextRace", &Vel_GarageManager::NextRace);
    t.operation("PreviousRace", &Vel_GarageManager::PreviousRace);
    t.operation("UnlockRaceButton", &Vel_GarageManager::UnlockRaceButton);
    t.operation("AcceptPurchaseUnlockRace", &Vel_GarageManager::AcceptPurchaseUnlockRace);
    t.operation("LapIncrease", &Vel_GarageManager::LapIncrease);
    t.operation("LapDecrease", &Vel_GarageManager::LapDecrease);
    t.operation("NumberOfRacersIncrease", &Vel_GarageManager::NumberOfRacersIncrease);
    t.operation("NumberOfRacersDecrease", &Vel_GarageManager::NumberOfRacersDecrease);
    t.operation("CalculateRewardText", &Vel_GarageManager::CalculateRewardText);
    t.operation("SelectRace", &Vel_GarageManager::SelectRace);
    t.operation("LoadOpenWorldButton", &Vel_GarageManager::LoadOpenWorldButton);
    t.operation("Reload", &Vel_GarageManager::Reload);
}

namespace {

// Takes the colour by value, so the caller's preset keeps its own alpha.
engine::Color withAlpha(engine::Color c, float alpha) {
    c.a = alpha;
    return c;
}

// A material list may be shorter than the number of cars: a number outside it, or a material that
// cannot be found, is passed over without an error.
void setMaterialColor(const std::vector<engine::Resource<engine::Material>>& list, int n, engine::Color color) {
    if (n < 0 || n >= static_cast<int>(list.size())) return;
    if (auto material = list[static_cast<std::size_t>(n)].get()) material->color = color;
}

void setSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) slider->setValue(value);
}

}  // namespace

void Vel_GarageManager::onStart() {
    vehicles_ = Pax_Preferences::playableVehicles();
    colours_ = Pax_Preferences::preferencesData();
    races_ = Pax_Preferences::raceData();
    audio_ = Pax_Preferences::audioData();
    // Audio data is not part of this test, because the music and sound methods check audio_
    // themselves. The other three are dereferenced freely from here on, so the garage cannot run
    // without them.
    if (!vehicles_ || !colours_ || !races_) {
        engine::log::error(object().path() + ": the garage needs its design data; it stays closed");
        setEnabled(false);
        return;
    }
    showPlainBalance();
    cameraOffset = cameraOffsetDefault;
    // Must exist before AudioMusic, which creates the music object under it; the interface sounds
    // use the same parent.
    audioContainer = &scene().createObject("Audio Container", &object());
    engine().time().setTimeScale(1);
    AudioMusic();
    // Has to come before the loop and the calls below: it loads the levels and colours and puts
    // vehicleNumber in range, and they index their lists with it.
    GetPlayerData();
    UpdateCurrency();
    // Hides each model and then shows the selected one in the same pass, so one car is left on the
    // stand. Stored locks can only turn carUnlocked on here, and car 0 is left out, keeping its
    // authored value.
    for (int n = 0; n < vehicles_->numberOfCars; ++n) {
        if (n < static_cast<int>(sceneCarModel.size())) menu::hide(sceneCarModel[static_cast<std::size_t>(n)]);
        if (n != 0 && Pax_Preferences::GetVehicleLock(n) == "UNLOCKED") vehicles_->carUnlocked[static_cast<std::size_t>(n)] = true;
        if (n == vehicleNumber) loadCar(n);
    }
    colourSwatches();
    showPrices();
    menu::setText(uI.carNameText, vehicles_->vehicleNames[static_cast<std::size_t>(vehicleNumber)]);
    applyNameLabelRule();
    UpdateCar();
    const auto n = static_cast<std::size_t>(vehicleNumber);
    // Starts the working colour from the selected car's neon values, which GetPlayerData has just
    // cached, with a low alpha of 0.1.
    carColor = {colours_->redGlowValues[n], colours_->greenGlowValues[n], colours_->blueGlowValues[n], 0.1f};
}

// The model is chosen by n, but showLevels reads vehicleNumber, so the two must agree when this is
// called. The loop in onStart meets that by calling it only when they are equal.
void Vel_GarageManager::loadCar(int n) {
    if (n < static_cast<int>(sceneCarModel.size())) menu::show(sceneCarModel[static_cast<std::size_t>(n)]);
    showLevels();
}

// Copies the selected car's five upgrade levels to the sliders as plain level numbers, without
// scaling. It reads the lists in the design data, which GetPlayerData fills from the preferences.
void Vel_GarageManager::showLevels() {
    const auto i = static_cast<std::size_t>(vehicleNumber);
    setSlider(uI.topSpeedSlider, static_cast<float>(vehicles_->topSpeedLevel[i]));
    setSlider(uI.accelerationSlider, static_cast<float>(vehicles_->torqueLevel[i]));
    setSlider(uI.brakePowerSlider, static_cast<float>(vehicles_->brakeTorqueLevel[i]));
    setSlider(uI.tireTractionSlider, static_cast<float>(vehicles_->tireTractionLevel[i]));
    setSlider(uI.steerSensitivitySlidetr, static_cast<float>(vehicles_->steerSensitivityLevel[i]));
}

// Normal and highlighted show the preset, pressed a faded preset; the rest stays as authored.
void Vel_GarageManager::colourSwatches() {
    // Pairs each row of buttons with its presets by pointer, so one loop can colour all five rows
    // and the lists are not copied.
    const std::array<std::pair<const std::vector<engine::Ref<engine::Button>>*, const std::vector<engine::Color>*>, 5> groups{{
        {&uI.carBodyColorButtons, &vehicles_->carBodyColorPreset},
        {&uI.carGlassColorButtons, &vehicles_->carGlassColorPreset},
        {&uI.carBrakeColorButtons, &vehicles_->carBrakeColorPreset},
        {&uI.carRimColorButtons, &vehicles_->carRimColorPreset},
        {&uI.carNeonColorButtons, &vehicles_->carNeonColorPreset},
    }};
    // The body row sets the count for all rows. With 8 body buttons and 6 rim buttons, steps 6 and
    // 7 skip the rim row; a row longer than the body row is coloured only up to the body row's
    // length.
    for (std::size_t k = 0; k < uI.carBodyColorButtons.size(); ++k) {
        for (const auto& [buttons, presets] : groups) {
            if (k >= buttons->size() || k >= presets->size() || !(*buttons)[k]) continue;
            engine::ColorBlock& colors = (*buttons)[k]->colors;
            // A selected (focused) swatch keeps its colour; it turned white.
            colors.normalColor = colors.highlightedColor = colors.selectedColor = (*presets)[k];
            colors.pressedColor = withAlpha((*presets)[k], 0.25f);
        }
    }
}

// Each of the five paint jobs shows its price twice, once in the purchase question and once as a
// bare sum, both from the same field so they agree. The prices do not depend on the selected car.
void Vel_GarageManager::showPrices() {
    const PlayableVehicles& v = *vehicles_;
    menu::setText(uI.topSpeedPriceText, menu::grouped(v.upgradeSpeedPrice));
    menu::setText(uI.accelerationPriceText, menu::grouped(v.upgradeAccelerationPrice));
    menu::setText(uI.brakePowerPriceText, menu::grouped(v.upgradeBrakesPrice));
    menu::setText(uI.tireTractionPriceText, menu::grouped(v.upgradeTiresPrice));
    menu::setText(uI.steerSensetivityPriceText, menu::grouped(v.upgradeSteeringPrice));
    menu::setText(uI.buyGlowText, "Change Neon Light\nfor\n$" + menu::grouped(v.glowPrice));
    menu::setText(uI.buyPaintText, "Paint this car\nfor\n$" + menu::grouped(v.paintPrice));
    menu::setText(uI.buyBrakeColorText, "Change Brake Color\nfor\n$" + menu::grouped(v.brakeColorPrice));
    menu::setText(uI.buyRimColorText, "Change Rim Color\nfor\n$" + menu::grouped(v.rimColorPrice));
    menu::setText(uI.buyGlassTintText, "Change Glass Tint\nfor\n$" + menu::grouped(v.glassColorPrice));
    menu::setText(uI.selectGlowText, "$" + menu::grouped(v.glowPrice));
    menu::setText(uI.selectPaintText, "$" + menu::grouped(v.paintPrice));
    menu::setText(uI.selectBrakeColorText, "$" + menu::grouped(v.brakeColorPrice));
    menu::setText(uI.selectRimColorText, "$" + menu::grouped(v.rimColorPrice));
    menu::setText(uI.selectGlassTintText, "$" + menu::grouped(v.glassColorPrice));
}

void Vel_GarageManager::applyNameLabelRule() {
    // Shown first and hidden again at the end for the one car without a workshop, so moving from
    // that car to another brings the button back.
    menu::show(UpgradesColorBodyButton);
    const std::array<const engine::Ref<engine::Text>*, 10> names{&uI.carNameGet1, &uI.carNameGet2, &uI.carNameGet3,
                                                                 &uI.carNameGet4, &uI.carNameGet5, &uI.carNameGet6,
                                                                 &uI.carNameGet7, &uI.carNameGet8, &uI.carNameGet9,
                                                                 &uI.carNameGet10};
    // The labels count from 1 and cars from 0, so car 3 takes its text from carNameGet4. A car
    // number of 10 or more has no label, and the selected name then keeps its earlier text.
    if (vehicleNumber >= 0 && vehicleNumber < 10)
        menu::setText(uI.CarNameSelected, menu::textOf(*names[static_cast<std::size_t>(vehicleNumber)]));
    if (vehicleNumber == kCarWithoutWorkshop) menu::hide(UpgradesColorBodyButton);
}

// Copies the stored player state into the shared design data: levels, colours, selected car,
// balance and race locks. The other methods read those copies, so this has to run before them. The
// level and default-colour lists are indexed without a size check and need at least numberOfCars
// entries.
void Vel_GarageManager::GetPlayerData() {
    PlayableVehicles& v = *vehicles_;
    PreferencesData& cache = *colours_;
    const auto cars = static_cast<std::size_t>(v.numberOfCars);
    // Only ever grows the cache lists, so that index i below is valid for each car; entries beyond
    // the car count are kept.
    for (auto* list : {&cache.redValues, &cache.greenValues, &cache.blueValues, &cache.redGlowValues, &cache.greenGlowValues,
                       &cache.blueGlowValues, &cache.redBrakeValues, &cache.greenBrakeValues, &cache.blueBrakeValues,
                       &cache.redRimValues, &cache.greenRimValues, &cache.blueRimValues, &cache.redGlassValues,
                       &cache.greenGlassValues, &cache.blueGlassValues, &cache.alphaGlassValues})
        list->resize(std::max(list->size(), cars));
    for (int n = 0; n < v.numberOfCars; ++n) {
        const auto i = static_cast<std::size_t>(n);
        v.topSpeedLevel[i] = Pax_Preferences::GetVehicleTopSpeedLevel(n);
        v.torqueLevel[i] = Pax_Preferences::GetVehicleAccelerationLevel(n);
        v.brakeTorqueLevel[i] = Pax_Preferences::GetVehicleBrakePowerLevel(n);
        v.tireTractionLevel[i] = Pax_Preferences::GetVehicleTireTractionLevel(n);
        v.steerSensitivityLevel[i] = Pax_Preferences::GetVehicleSteerSensitivityLevel(n);
        // The authored default colours go into the reads below channel by channel, each as the
        // last argument.
        const engine::Color body = v.defaultBodyColors[i], neon = v.defaultNeonColors[i], brake = v.defaultBrakeColors[i],
                            rim = v.defaultRimColors[i], glass = v.defaultGlassColors[i];
        cache.redValues[i] = Pax_Preferences::GetVehicleBodyColor("Red", n, body.r);
        cache.greenValues[i] = Pax_Preferences::GetVehicleBodyColor("Green", n, body.g);
        cache.blueValues[i] = Pax_Preferences::GetVehicleBodyColor("Blue", n, body.b);
        cache.redGlowValues[i] = Pax_Preferences::GetVehicleNeonLightColor("Red", n, neon.r);
        cache.greenGlowValues[i] = Pax_Preferences::GetVehicleNeonLightColor("Green", n, neon.g);
        cache.blueGlowValues[i] = Pax_Preferences::GetVehicleNeonLightColor("Blue", n, neon.b);
        cache.redBrakeValues[i] = Pax_Preferences::GetVehicleBrakeColor("Red", n, brake.r);
        cache.greenBrakeValues[i] = Pax_Preferences::GetVehicleBrakeColor("Green", n, brake.g);
        cache.blueBrakeValues[i] = Pax_Preferences::GetVehicleBrakeColor("Blue", n, brake.b);
        cache.redRimValues[i] = Pax_Preferences::GetVehicleRimColor("Red", n, rim.r);
        cache.greenRimValues[i] = Pax_Preferences::GetVehicleRimColor("Green", n, rim.g);
        cache.blueRimValues[i] = Pax_Preferences::GetVehicleRimColor("Blue", n, rim.b);
        cache.redGlassValues[i] = Pax_Preferences::GetVehicleGlassColor("Red", n, glass.r);
        cache.greenGlassValues[i] = Pax_Preferences::GetVehicleGlassColor("Green", n, glass.g);
        cache.blueGlassValues[i] = Pax_Preferences::GetVehicleGlassColor("Blue", n, glass.b);
        cache.alphaGlassValues[i] = Pax_Preferences::GetVehicleGlassColor("Alpha", n, glass.a);
        // Paints the car's materials from the fresh cache. Body, brakes and rims share carAlpha,
        // while glass uses its own stored alpha, since the tint includes how clear the glass is.
        setMaterialColor(v.carMaterial, n, {cache.redValues[i], cache.greenValues[i], cache.blueValues[i], carAlpha});
        setMaterialColor(v.brakeMaterial, n, {cache.redBrakeValues[i], cache.greenBrakeValues[i], cache.blueBrakeValues[i], carAlpha});
        setMaterialColor(v.rimMaterial, n, {cache.redRimValues[i], cache.greenRimValues[i], cache.blueRimValues[i], carAlpha});
        setMaterialColor(v.glassMaterial, n,
                         {cache.redGlassValues[i], cache.greenGlassValues[i], cache.blueGlassValues[i], cache.alphaGlassValues[i]});
    }
    // Keeps a stored number usable as an index: with 8 cars, a stored 12 becomes 7 and a stored -1
    // becomes 0.
    vehicleNumber = engine::clamp(Pax_Preferences::GetVehicleNumber(), 0, v.numberOfCars - 1);
    v.currentVehicleNumber = vehicleNumber;
    currency = Pax_Preferences::GetCurrency();
    // A balance of 0 counts as not yet set. The starting sum is written back at once because
    // UpdateCurrency rereads the store and would otherwise replace it with 0.
    if (currency == 0) {
        currency = v.startingCurrency;
        Pax_Preferences::SetCurrency(currency);
    }
    RaceData& r = *races_;
    Pax_Preferences::SetNumberOfRaces(r.numberOfRaces);
    // Starts at race 1, so race 0 keeps its authored lock and its name is not written here. The
    // lock is looked up by race name, and a stored "UNLOCKED" can open a race but nothing here
    // closes one.
    for (int race = 1; race < r.numberOfRaces; ++race) {
        const auto i = static_cast<std::size_t>(race);
        Pax_Preferences::SetRaceName(race, r.raceNames[i]);
        if (r.raceLocked[i] && Pax_Preferences::GetRaceLock(r.raceNames[i]) == "UNLOCKED") r.raceLocked[i] = false;
    }
}

// The store holds the true balance and currency is a copy of it, so a change made only to the
// field is lost on the next refresh.
void Vel_GarageManager::refreshCurrency() { currency = Pax_Preferences::GetCurrency(); }

void Vel_GarageManager::UpdateCurrency() {
    refreshCurrency();
    menu::setText(uI.currencyText, menu::grouped(currency));
}

// Reads the store directly and leaves the currency field alone, so it can run in onStart before
// GetPlayerData has set that field.
void Vel_GarageManager::showPlainBalance() { menu::setText(uI.AllCoinText, menu::grouped(Pax_Preferences::GetCurrency())); }

// Brings the panel in line with the selected car: balance, speed text, sliders and upgrade
// buttons. It reads the cached levels, so a changed level must be in the design data before this
// is called.
void Vel_GarageManager::UpdateCar() {
    UpdateCurrency();
    const auto n = static_cast<std::size_t>(vehicleNumber);
    const PlayableVehicles& v = *vehicles_;
    // The clamp keeps the loop inside the upgrade table, which needs kMaxUpgradeLevel + 1 entries.
    const int level = engine::clamp(v.topSpeedLevel[n], 0, kMaxUpgradeLevel);
    // The bonus is the sum of the steps from 0 up to and including the level: with steps 0, 5 and
    // 7, level 2 gives 12. It is a member, so without the reset each call would add to the last
    // result.
    levelBonusTopSpeed = 0;
    for (int i = 0; i <= level; ++i) levelBonusTopSpeed += v.vehicleUpgrades[n].topSpeed[static_cast<std::size_t>(i)];
    static const std::array<const char*, 3> units{" MPH", " KPH", " MPS"};
    const auto unit = static_cast<std::size_t>(v.speedometerType[n]);
    // An unknown unit or a template without a controller leaves the speed text as it was. The unit
    // picks only the suffix; the number is not converted.
    if (unit < units.size())
        if (auto topSpeed = templateTopSpeed(v.vehicles[n])) menu::setText(uI.carSpeedText, menu::shortFloat(*topSpeed + levelBonusTopSpeed) + units[unit]);
    showLevels();
    // A button disappears once its upgrade reaches the top level, and comes back when a car with a
    // lower level is selected.
    menu::show(uI.upgradeTopSpeedButton, v.topSpeedLevel[n] < kMaxUpgradeLevel);
    menu::show(uI.upgradeAccelerationButton, v.torqueLevel[n] < kMaxUpgradeLevel);
    menu::show(uI.upgradeBrakePowerButton, v.brakeTorqueLevel[n] < kMaxUpgradeLevel);
    menu::show(uI.upgradeTireTractionButton, v.tireTractionLevel[n] < kMaxUpgradeLevel);
    menu::show(uI.upgradeSteerSensitivityButton, v.steerSensitivityLevel[n] < kMaxUpgradeLevel);
}

void Vel_GarageManager::Button_Play() { UpdateCar(); }

void Vel_GarageManager::onUpdate() {
    // Checks everything PlayNextAudioTrack relies on, above all that the list is not empty, as
    // that method divides by its size. Tracks do not loop, so a source that has stopped means the
    // track has ended.
    if (audio_ && !audio_->music.empty() && garageAudioSource && !garageAudioSource->isPlaying()) PlayNextAudioTrack();
    // The flags are tested separately, not as alternatives, so more than one preview can run in
    // the same frame.
    if (colorChange) preview(Paint::Body);
    if (brakeColorChange) preview(Paint::Brake);
    if (rimColorChange) preview(Paint::Rim);
    if (glassColorChange) preview(Paint::Glass);
    if (glowChange) preview(Paint::Neon);
    moveCamera(time().deltaTime());
}

// Eases the camera sideways towards cameraOffset, which the window buttons set; y and z are
// written back unchanged.
void Vel_GarageManager::moveCamera(float dt) {
    if (!uI.mainCaameraObject) return;
    engine::Transform& camera = uI.mainCaameraObject->transform();
    engine::Vector3 p = camera.localPosition();
    // velocity.x is updated by the call and must survive between frames, or the motion would start
    // from rest each time. The infinite limit leaves the speed uncapped.
    p.x = engine::smoothDamp(p.x, cameraOffset, velocity.x, cameraShiftSpeed, std::numeric_limits<float>::infinity(), dt);
    camera.setLocalPosition(p);
}

// Begins with track 0 whatever the selection mode is; the mode counts from the second track on.
// With no music it returns early and garageAudioSource stays unset, which onUpdate tests for.
void Vel_GarageManager::AudioMusic() {
    if (!audio_ || audio_->music.empty()) return;
    engine::SceneObject& music = scene().createObject("Audio Clip: Music", audioContainer.get());
    auto& source = music.addComponent<engine::AudioSource>();
    garageAudioSource = &source;
    audio_->currentAudioTrack = 0;
    source.clip = audio_->music[0];
    // Looping would keep the source playing for good, and onUpdate would never move to the next
    // track.
    source.loop = false;
    source.Play();
}

// Needs audio data, a list with at least one track and an existing source; onUpdate checks all
// three first.
void Vel_GarageManager::PlayNextAudioTrack() {
    const int count = static_cast<int>(audio_->music.size());
    if (audio_->musicSelection == MusicSelection::Random) audio_->currentAudioTrack = engine().random().range(0, count);
    else audio_->currentAudioTrack = (audio_->currentAudioTrack + 1) % count;
    garageAudioSource->clip = audio_->music[static_cast<std::size_t>(audio_->currentAudioTrack)];
    garageAudioSource->Play();
}

// Each sound gets its own object, removed once its clip has played, so overlapping sounds all finish.
void Vel_GarageManager::playInterfaceSound(const char* objectName, const std::string& clipName) {
    engine::SceneObject& sound = scene().createObject(objectName, audioContainer.get());
    emptyObject = &sound;
    auto& source = sound.addComponent<engine::AudioSource>();
    source.clip = engine::Resource<engine::AudioClip>(clipName);
    source.loop = false;
    source.Play();
    const auto clip = source.clip.get();
    // The extra 0.1 seconds keeps the object until the clip is over: a 0.4 second clip is removed
    // after 0.5. A clip that cannot be found has nothing to play, so its object gets no delay.
    scene().destroy(sound, clip ? clip->length() + 0.1f : 0.0f);
    // The field points at the sound object only during this call, so it does not outlive the
    // object removed later.
    emptyObject = nullptr;
}

void Vel_GarageManager::AudioMenuSelect() {
    if (audio_) playInterfaceSound("Audio Clip: Menu Select", audio_->menuSelect.name());
}
void Vel_GarageManager::AudioMenuBack() {
    if (audio_) playInterfaceSound("Audio Clip: Menu Back", audio_->menuBack.name());
}

// The window's own visibility decides the direction, and the main garage interface takes the
// opposite state. Opening plays the select sound and closing the back sound.
void Vel_GarageManager::Button_Settings() {
    if (menu::showing(uI.settingsMenuWindow)) {
        menu::show(uI.garageUI);
        menu::hide(uI.settingsMenuWindow);
        AudioMenuBack();
    } else {
        menu::show(uI.settingsMenuWindow);
        menu::hide(uI.garageUI);
        AudioMenuSelect();
    }
}

void Vel_GarageManager::Button_QuitGame() {
    // The flag is taken from the window and not flipped by itself, so it stays right even if the
    // window was shown or hidden elsewhere.
    quitConfirmIsOpen = !menu::showing(uI.quitConfirmWindow);
    menu::show(uI.quitConfirmWindow, quitConfirmIsOpen);
}

void Vel_GarageManager::Button_QuitConfirm() { engine().requestQuit(); }

void Vel_GarageManager::Button_Garage() {
    if (menu::showing(uI.garageCarSelectionWindow)) {
        cameraOffset = cameraOffsetDefault;
        menu::hide(uI.garageCarSelectionWindow);
        menu::show(uI.garageUI);
        // Upgrades are closed along with the car selection, and their flag is cleared, so the
        // window does not stay up over the main interface.
        menu::hide(uI.upgradesWindow);
        upgradeChange = false;
        menu::show(uI.NextCarBtn);
        menu::show(uI.PreCarBtn);
    } else {
        // Aims the camera at x = 0 while the car selection is open; moveCamera glides there over
        // the next frames, and closing aims it back at the default.
        cameraOffset = 0;
        menu::show(uI.garageCarSelectionWindow);
        menu::hide(uI.garageUI);
    }
}

// Closing returns the camera to its default offset, while opening leaves the offset as it is. The
// balance is reread in both directions.
void Vel_GarageManager::Button_PaintShop() {
    if (menu::showing(uI.paintShopWindow)) {
        cameraOffset = cameraOffsetDefault;
        menu::hide(uI.paintShopWindow);
        menu::show(uI.garageUI);
    } else {
        menu::show(uI.paintShopWindow);
        menu::hide(uI.garageUI);
    }
    showPlainBalance();
}

// Searches the scene on each call and keeps no pointer, so the result may be null and callers must
// test it.
ManagerNew* Vel_GarageManager::manager() const { return scene().findComponent<ManagerNew>(); }

void Vel_GarageManager::toggleNoCoinDialog() {
    if (ManagerNew* m = manager()) m->DialogNoCoinBuyCarShowClose();
}

// Unlike the toggle above, this only shows the dialog, so a second call leaves it open. Without a
// manager in the scene nothing happens.
void Vel_GarageManager::showNoCoinDialog() {
    if (ManagerNew* m = manager()) menu::show(m->DialogNoCoinBuyCar);
}
