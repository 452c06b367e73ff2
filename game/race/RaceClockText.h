#pragma once
// The race clock as shown: "mm:ss.fff" of whole milliseconds (rounded half away from zero);
// minutes count 0-59 of the duration.
#include <string>

std::string raceClockText(float seconds);
