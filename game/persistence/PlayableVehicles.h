#pragma once
// The player's car roster: prices, shared materials, colours and upgrade tables. Lists marked per
// car are indexed by the car number. Fields in their authored order.
#include <string>
#include <vector>

#include "engine/core/FieldCodecFwd.h"
#include "engine/math/Color.h"
#include "game/persistence/ResourceKinds.h"
#include "game/persistence/Vel_VehicleUpgrades.h"

// The unit a car's speedometer shows.
enum class SpeedType { MilesPerHour = 0, KilometerPerHour = 1, MeterPerSecond = 2 };

struct PlayableVehicles {
    int startingCurrency = 0;
    int paintPrice = 0;
    int brakeColorPrice = 0;
    int rimColorPrice = 0;
    int glassColorPrice = 0;
    int glowPrice = 0;
    int upgradeSpeedPrice = 0;
    int upgradeAccelerationPrice = 0;
    int upgradeBrakesPrice = 0;
    int upgradeTiresPrice = 0;
    int upgradeSteeringPrice = 0;
    int currentVehicleNumber = 0;  // run-time: the car on show in the garage
    int numberOfCars = 0;
    std::string playerName = "Player";
    std::vector<engine::Resource<engine::ObjectTemplate>> vehicles;  // per car
    std::vector<std::string> vehicleNames;                           // per car
    std::vector<int> price;                                          // per car
    std::vector<engine::Resource<engine::Material>> carMaterial;     // per car, body paint
    std::vector<engine::Resource<engine::Material>> brakeMaterial;   // per car: its brake calipers (the brake lights have their own)
    std::vector<engine::Resource<engine::Material>> glassMaterial;   // per car
    std::vector<engine::Resource<engine::Material>> rimMaterial;     // per car
    std::vector<engine::Color> defaultBodyColors;                    // per car
    std::vector<engine::Color> defaultBrakeColors;                   // per car
    std::vector<engine::Color> defaultGlassColors;                   // per car, alpha included
    std::vector<engine::Color> defaultRimColors;                     // per car
    std::vector<engine::Color> defaultNeonColors;                    // per car
    std::vector<engine::Resource<engine::ObjectTemplate>> carGlowLight;  // per car, neon glow effect
    std::vector<bool> carUnlocked;                                   // per car
    std::vector<int> topSpeedLevel;                                  // per car, run-time copies of the
    std::vector<int> torqueLevel;                                    // stored upgrade levels
    std::vector<int> brakeTorqueLevel;
    std::vector<int> tireTractionLevel;
    std::vector<int> steerSensitivityLevel;
    std::vector<engine::Color> carBodyColorPreset;  // swatch k of each colour group
    std::vector<engine::Color> carGlassColorPreset;
    std::vector<engine::Color> carBrakeColorPreset;
    std::vector<engine::Color> carRimColorPreset;
    std::vector<engine::Color> carNeonColorPreset;
    bool rearMirror = true;
    bool sideMirrors = true;
    bool reflectionProbe = true;
    std::vector<SpeedType> speedometerType;           // per car
    std::vector<Vel_VehicleUpgrades> vehicleUpgrades;  // per car
    bool fixedMiniMapRotation = false;
    bool manual = false;
    bool EVPSupport = false;

    // Every per-car list covers numberOfCars, every upgrade table ten levels. Throws ContentError.
    void validate(const engine::ReadContext& context) const;
};
