/*
 * Describes the car roster to the field codec and checks that its per-car lists fit numberOfCars.
 * The field table pairs each authored name with a member; validate then compares list lengths and
 * lets each upgrade table check itself. Code that indexes these lists by car number relies on that
 * agreement. A new per-car list therefore needs a member, a table line and a perCar line.
 */
#include "game/persistence/PlayableVehicles.h"

#include "engine/core/FieldCodec.h"

#include "game/persistence/DesignData.h"

// The numbers repeat those of the SpeedType enum in the header, so a change in one place has to be
// made in the other.
LANEWAY_ENUM(SpeedType, {{"MilesPerHour", 0}, {"KilometerPerHour", 1}, {"MeterPerSecond", 2}});

LANEWAY_STRUCT(PlayableVehicles) {
    using P = PlayableVehicles;
    // The quoted text is the name in the data and is independent of the member's name. Renaming a
    // member leaves existing data readable as long as the text stays.
    t.field("startingCurrency", &P::startingCurrency);
    t.field("paintPrice", &P::paintPrice);
    t.field("brakeColorPrice", &P::brakeColorPrice);
    t.field("rimColorPrice", &P::rimColorPrice);
    t.field("glassColorPrice", &P::glassColorPrice);
    t.field("glowPrice", &P::glowPrice);
    t.field("upgradeSpeedPrice", &P::upgradeSpeedPrice);
    t.field("upgradeAccelerationPrice", &P::upgradeAccelerationPrice);
    t.field("upgradeBrakesPrice", &P::upgradeBrakesPrice);
    t.field("upgradeTiresPrice", &P::upgradeTiresPrice);
    t.field("upgradeSteeringPrice", &P::upgradeSteeringPrice);
    t.field("currentVehicleNumber", &P::currentVehicleNumber);
    // This count, not the length of any list, is what validate measures against and what bounds
    // the stored car number in Pax_Preferences.
    t.field("numberOfCars", &P::numberOfCars);
    t.field("playerName", &P::playerName);
    t.field("vehicles", &P::vehicles);
    t.field("vehicleNames", &P::vehicleNames);
    t.field("price", &P::price);
    t.field("carMaterial", &P::carMaterial);
    t.field("brakeMaterial", &P::brakeMaterial);
    t.field("glassMaterial", &P::glassMaterial);
    t.field("rimMaterial", &P::rimMaterial);
    t.field("defaultBodyColors", &P::defaultBodyColors);
    t.field("defaultBrakeColors", &P::defaultBrakeColors);
    t.field("defaultGlassColors", &P::defaultGlassColors);
    t.field("defaultRimColors", &P::defaultRimColors);
    t.field("defaultNeonColors", &P::defaultNeonColors);
    t.field("carGlowLight", &P::carGlowLight);
    t.field("carUnlocked", &P::carUnlocked);
    t.field("topSpeedLevel", &P::topSpeedLevel);
    t.field("torqueLevel", &P::torqueLevel);
    t.field("brakeTorqueLevel", &P::brakeTorqueLevel);
    t.field("tireTractionLevel", &P::tireTractionLevel);
    t.field("steerSensitivityLevel", &P::steerSensitivityLevel);
    // The preset lists are indexed by swatch, not by car, so their lengths are free and validate
    // leaves them out.
    t.field("carBodyColorPreset", &P::carBodyColorPreset);
    t.field("carGlassColorPreset", &P::carGlassColorPreset);
    t.field("carBrakeColorPreset", &P::carBrakeColorPreset);
    t.field("carRimColorPreset", &P::carRimColorPreset);
    t.field("carNeonColorPreset", &P::carNeonColorPreset);
    t.field("rearMirror", &P::rearMirror);
    t.field("sideMirrors", &P::sideMirrors);
    t.field("reflectionProbe", &P::reflectionProbe);
    t.field("speedometerType", &P::speedometerType);
    t.field("vehicleUpgrades", &P::vehicleUpgrades);
    t.field("fixedMiniMapRotation", &P::fixedMiniMapRotation);
    t.field("manual", &P::manual);
    t.field("EVPSupport", &P::EVPSupport);
}

void PlayableVehicles::validate(const engine::ReadContext& context) const {
    // Binds the context and the expected count, so each line below gives only a list's name and
    // length. With numberOfCars at 5, each list is measured against 5.
    const auto perCar = [&](std::string_view list, std::size_t entries) {
        designdata::requireEntries(context, list, entries, numberOfCars, "numberOfCars");
    };
    // Keep the text equal to the name in the field table, so that it identifies the same list in
    // the data.
    perCar("vehicles", vehicles.size());
    perCar("vehicleNames", vehicleNames.size());
    perCar("price", price.size());
    perCar("carMaterial", carMaterial.size());
    perCar("brakeMaterial", brakeMaterial.size());
    perCar("glassMaterial", glassMaterial.size());
    perCar("rimMaterial", rimMaterial.size());
    perCar("defaultBodyColors", defaultBodyColors.size());
    perCar("defaultBrakeColors", defaultBrakeColors.size());
    perCar("defaultGlassColors", defaultGlassColors.size());
    perCar("defaultRimColors", defaultRimColors.size());
    perCar("defaultNeonColors", defaultNeonColors.size());
    perCar("carGlowLight", carGlowLight.size());
    perCar("carUnlocked", carUnlocked.size());
    perCar("topSpeedLevel", topSpeedLevel.size());
    perCar("torqueLevel", torqueLevel.size());
    perCar("brakeTorqueLevel", brakeTorqueLevel.size());
    perCar("tireTractionLevel", tireTractionLevel.size());
    perCar("steerSensitivityLevel", steerSensitivityLevel.size());
    perCar("speedometerType", speedometerType.size());
    perCar("vehicleUpgrades", vehicleUpgrades.size());
    // Runs over the tables actually present rather than numberOfCars, so the index stays within
    // the vector whatever the count says.
    for (std::size_t car = 0; car < vehicleUpgrades.size(); ++car) {
        // The path carries the car's index, so the third car's table is checked as
        // "vehicleUpgrades[2]".
        vehicleUpgrades[car].validate(context, "vehicleUpgrades[" + std::to_string(car) + "]");
    }
}
