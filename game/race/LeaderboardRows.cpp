/*
 * Decides which leaderboard rows to show, hide or move when there are more racers than visible
 * slots.
 */
#include "game/race/LeaderboardRows.h"

namespace {
constexpr int kVisibleRows = 8;
constexpr int kKeptRowsWhenBehind = 5;
// The heights of the slots of rows 6, 7 and 8.
constexpr float kSlotHeights[] = {307.78f, 275.78f, 243.78f};

using Change = LeaderboardRow::Change;

void playerInTopEight(std::vector<LeaderboardRow>& rows) {
    for (int row = 1; row <= static_cast<int>(rows.size()); ++row)
        rows[row - 1].change = row <= kVisibleRows ? Change::Show : Change::Hide;
    // Of the top eight rows, playerBehind() can move only 7 and 8 (place 9 shows rows 7, 8 and 9),
    // so only their heights are put back.
    rows[6].height = kSlotHeights[1];
    rows[7].height = kSlotHeights[2];
}

// For place 12 of 12, rows 6 to 12 are hidden first, then rows 10, 11 and 12 are shown at 307.78,
// 275.78 and 243.78. The order matters, as the second loop overrides the first.
void playerBehind(std::vector<LeaderboardRow>& rows, int playerPlace) {
    for (int row = kKeptRowsWhenBehind + 1; row <= static_cast<int>(rows.size()); ++row)
        rows[row - 1].change = Change::Hide;
    for (int slot = 0; slot < 3; ++slot) {
        const int row = playerPlace - 2 + slot;
        if (row < 1 || row > static_cast<int>(rows.size())) continue;
        rows[row - 1] = {Change::Show, kSlotHeights[slot]};
    }
}
}  // namespace

std::vector<LeaderboardRow> leaderboardRows(int racers, int playerPlace) {
    std::vector<LeaderboardRow> rows(racers > 0 ? racers : 0);
    if (racers <= kVisibleRows) return rows;
    if (playerPlace <= kVisibleRows) playerInTopEight(rows);
    else playerBehind(rows, playerPlace);
    return rows;
}
