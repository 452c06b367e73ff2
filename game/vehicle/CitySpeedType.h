#pragma once
// The unit of a city car's speed cap: the traffic driver's and the taken-over city car's.
enum class CitySpeedType { MPH = 0, KPH = 1 };

// Metres per second to the unit.
inline float citySpeedFactor(CitySpeedType type) { return type == CitySpeedType::KPH ? 3.6f : 2.2369363f; }
