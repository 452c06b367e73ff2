#pragma once
// The unit every car of a scene shows and compares speeds in: the speedometer type of the vehicle the
// player has selected.
#include "game/persistence/PlayableVehicles.h"

inline constexpr float kMilesPerHourPerMeterPerSecond = 2.2369363f;
inline constexpr float kKilometersPerHourPerMeterPerSecond = 3.6f;
inline constexpr float kKilometersPerMile = 1.609344f;

// Metres per second to the unit; 0 for MeterPerSecond, which has no conversion of its own.
float speedFactor(SpeedType type);
// The speedometer type of the selected vehicle; miles per hour when the design data cannot say.
SpeedType currentSpeedometerType();
