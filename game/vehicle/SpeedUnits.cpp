/*
 * Gives the factor from metres per second to a speed unit, and finds the selected car's unit, with
 * miles per hour when the data or the entry is missing.
 */
#include "game/vehicle/SpeedUnits.h"

#include "game/persistence/Pax_Preferences.h"

float speedFactor(SpeedType type) {
    switch (type) {
        case SpeedType::MilesPerHour: return kMilesPerHourPerMeterPerSecond;
        case SpeedType::KilometerPerHour: return kKilometersPerHourPerMeterPerSecond;
        // Shares the 0 of an unknown type, which capSpeed takes as no cap.
        case SpeedType::MeterPerSecond: break;
    }
    return 0;
}

SpeedType currentSpeedometerType() {
    auto vehicles = Pax_Preferences::playableVehicles();
    auto races = Pax_Preferences::raceData();
    if (!vehicles || !races) return SpeedType::MilesPerHour;
    const int selected = races->vehicleNumber;
    // Checked against the unit list itself, whose length may differ from the number of cars.
    if (selected < 0 || selected >= static_cast<int>(vehicles->speedometerType.size())) return SpeedType::MilesPerHour;
    return vehicles->speedometerType[static_cast<std::size_t>(selected)];
}
