/*
 * Formats a duration in seconds as clock text, with a minus sign in front of negative times.
 */
#include "game/race/RaceClockText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string raceClockText(float seconds) {
    const long long milliseconds = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long whole = std::llabs(milliseconds);
    char text[32];
    // 3725.5 seconds shows as 02:05.500, because the full hour drops out of the minutes.
    std::snprintf(text, sizeof text, "%s%02lld:%02lld.%03lld", milliseconds < 0 ? "-" : "", (whole / 60000) % 60,
                  (whole / 1000) % 60, whole % 1000);
    return text;
}
