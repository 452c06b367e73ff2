#pragma once
// Which leaderboard rows show with nine or more racers, where only eight fit: the player's place
// and the two above it take the last three slots once the player is ninth or worse.
#include <optional>
#include <vector>

struct LeaderboardRow {
    enum class Change { Keep, Show, Hide };
    Change change = Change::Keep;
    std::optional<float> height;  // slot height in the parent, counted up from its bottom edge
};

// One entry per row (index 0 is row 1); every row is Keep with fewer than nine racers.
std::vector<LeaderboardRow> leaderboardRows(int racers, int playerPlace);
