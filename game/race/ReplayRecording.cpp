/*
 * Sums up a recording: its length is the latest of the cars' last samples, its memory counts
 * reserved room as well as filled, and both are 0 without cars.
 */
#include "game/race/ReplayRecording.h"

#include <algorithm>

float ReplayRecording::length() const {
    float longest = 0;
    for (const ReplayCar& car : cars)
        if (!car.samples.empty()) longest = std::max(longest, car.samples.back().time);
    return longest;
}

std::size_t ReplayRecording::bytes() const {
    std::size_t total = 0;
    for (const ReplayCar& car : cars) total += car.samples.capacity() * sizeof(GhostSample);
    return total;
}
