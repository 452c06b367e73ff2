/*
 * Ranks scores by looking each one up in a copy sorted from high to low, so the places come back
 * in the order of the input.
 */
#include "game/race/RacePlaces.h"

#include <algorithm>
#include <functional>

std::vector<int> placesByScore(const std::vector<float>& totalScores) {
    std::vector<float> sorted = totalScores;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::vector<int> places;
    places.reserve(totalScores.size());
    for (float score : totalScores) {
        // The last index holding this score: ties take the worse place.
        const auto last = std::upper_bound(sorted.begin(), sorted.end(), score, std::greater<>());
        // The index just past the last equal score is already the place counted from 1: scores 30,
        // 50, 50 give places 3, 2, 2.
        places.push_back(static_cast<int>(last - sorted.begin()));
    }
    return places;
}
