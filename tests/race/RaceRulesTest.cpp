// The race's plain rules as tables: the clock text, places with their tie rule, the leaderboard
// rows beyond eight racers and the prize table.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/race/LeaderboardRows.h"
#include "game/race/RaceClockText.h"
#include "game/race/RacePlaces.h"
#include "game/race/RacePrize.h"

namespace {

struct ClockCase {
    float seconds;
    const char* text;
};

// The rows fix the order of rounding: 59.9996 s must become 60000 whole milliseconds before it is
// split, which gives 01:00.000; splitting first would leave 59 seconds with 1000 milliseconds.
// 3605.25 s is 60 minutes and 5.25 s, and the 60 wraps to 00.
TEST(RaceClockText, FormatsMinutesSecondsAndMilliseconds) {
    const ClockCase cases[] = {
        {0, "00:00.000"},        {83.456f, "01:23.456"}, {67.045f, "01:07.045"}, {2.5f, "00:02.500"},
        {59.9996f, "01:00.000"},  // rounds to whole milliseconds first
        {0.0005f, "00:00.001"},  // half a millisecond rounds away from zero
        {3605.25f, "00:05.250"},  // minutes count 0-59 of the duration
        {-0.006f, "-00:00.006"},  // the frame the countdown crosses zero
    };
    for (const auto& c : cases) EXPECT_EQ(raceClockText(c.seconds), c.text) << c.seconds;
}

struct PlacesCase {
    const char* name;
    std::vector<float> scores;
    std::vector<int> places;
};

// A racer's expected place equals the number of scores at or above its own, itself included. In
// {9, 4, 4, 1} three scores are at least 4, so both tied racers are third and nobody is second.
TEST(RacePlaces, HighestScoreFirstAndTiesShareTheWorsePlace) {
    const PlacesCase cases[] = {
        {"distinct", {10, 5, 7}, {1, 3, 2}},
        {"two tied for first", {5, 5, 1}, {2, 2, 3}},
        {"tie in the middle", {9, 4, 4, 1}, {1, 3, 3, 4}},
        {"everyone tied", {2, 2, 2}, {3, 3, 3}},
        {"distance scores only", {-0.0001f, -0.0002f}, {1, 2}},
        {"one racer", {0}, {1}},
    };
    for (const auto& c : cases) EXPECT_EQ(placesByScore(c.scores), c.places) << c.name;
}

using Change = LeaderboardRow::Change;

// The two tables count differently: changes[r] belongs to row r + 1, while heights name their rows
// from 1.
struct RowsCase {
    const char* name;
    int racers;
    int playerPlace;
    std::vector<Change> changes;                  // per row
    std::vector<std::pair<int, float>> heights;  // (row, height) of the rows placed
};

// Beyond eight racers, eight rows stay visible. For the player ninth of ten, rows 1 to 5 are kept,
// 6 and 10 are hidden, and 7 to 9 are shown 32 units apart, so the player has a neighbour on each
// side.
TEST(LeaderboardRows, EightRowsFitAndThePlayerKeepsASlotBehindThem) {
    const Change K = Change::Keep, S = Change::Show, H = Change::Hide;
    const RowsCase cases[] = {
        {"five racers change nothing", 5, 4, {K, K, K, K, K}, {}},
        {"eight racers change nothing", 8, 8, {K, K, K, K, K, K, K, K}, {}},
        {"player in the top eight", 9, 3, {S, S, S, S, S, S, S, S, H}, {{7, 275.78f}, {8, 243.78f}}},
        {"player eighth of ten", 10, 8, {S, S, S, S, S, S, S, S, H, H}, {{7, 275.78f}, {8, 243.78f}}},
        {"player ninth of ten", 10, 9, {K, K, K, K, K, H, S, S, S, H}, {{7, 307.78f}, {8, 275.78f}, {9, 243.78f}}},
        {"player last of twelve", 12, 12, {K, K, K, K, K, H, H, H, H, S, S, S},
         {{10, 307.78f}, {11, 275.78f}, {12, 243.78f}}},
    };
    for (const auto& c : cases) {
        const auto rows = leaderboardRows(c.racers, c.playerPlace);
        // Fatal, because the loops below index both lists by the same row and a shorter one would
        // be read past its end.
        ASSERT_EQ(rows.size(), c.changes.size()) << c.name;
        int placed = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].change, c.changes[r]) << c.name << " row " << r + 1;
            // Counting the rows that carry a height catches one placed unexpectedly, which the
            // loop over the listed heights would miss.
            placed += rows[r].height.has_value();
        }
        EXPECT_EQ(placed, static_cast<int>(c.heights.size())) << c.name;
        for (auto [row, height] : c.heights) {
            ASSERT_TRUE(rows[row - 1].height) << c.name << " row " << row;
            EXPECT_FLOAT_EQ(*rows[row - 1].height, height) << c.name << " row " << row;
        }
    }
}

struct PrizeCase {
    int place;
    int difficulty;
    std::optional<int> prize;
};

// The first three places pay by difficulty 1 to 3 and have no prize outside that range. From
// fourth on the prize is 700 whatever the difficulty, so {6, 9} still pays.
TEST(RacePrize, ByPlaceAndDifficulty) {
    const PrizeCase cases[] = {
        {1, 1, 3000}, {1, 2, 4000}, {1, 3, 5000}, {2, 1, 2000}, {2, 2, 3000}, {2, 3, 3500},
        {3, 1, 1500}, {3, 2, 2000}, {3, 3, 2500}, {4, 1, 700},  {5, 2, 700},  {8, 3, 700},
        {1, 0, std::nullopt}, {2, 4, std::nullopt}, {3, -1, std::nullopt}, {6, 9, 700},
    };
    for (const auto& c : cases) EXPECT_EQ(racePrize(c.place, c.difficulty), c.prize) << c.place << "/" << c.difficulty;
}

}  // namespace
