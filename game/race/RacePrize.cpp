/*
 * Looks up the prize for a finishing place, with a table for the podium and a flat sum after it.
 */
#include "game/race/RacePrize.h"

namespace {
constexpr int kPodiumPrizes[3][3] = {
    // easy, normal, hard
    {3000, 4000, 5000},  // first
    {2000, 3000, 3500},  // second
    {1500, 2000, 2500},  // third
};
constexpr int kLaterPlacePrize = 700;
}  // namespace

std::optional<int> racePrize(int place, int difficulty) {
    if (place > 3) return kLaterPlacePrize;
    if (place < 1 || difficulty < 1 || difficulty > 3) return std::nullopt;
    // The checks above keep both indexes within 0 to 2; place 2 at difficulty 3 reads [1][2],
    // which is 3500.
    return kPodiumPrizes[place - 1][difficulty - 1];
}
