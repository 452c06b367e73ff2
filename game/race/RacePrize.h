#pragma once
// Coins won at the end of a race by place and difficulty (1 easy, 2 normal, 3 hard). Places 1 to 3
// win nothing at an unknown difficulty; every later place wins 700.
#include <optional>

std::optional<int> racePrize(int place, int difficulty);
