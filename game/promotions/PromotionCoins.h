#pragma once
// Coin payments of the promotions: through the currency of Pax_Preferences, saturating at the ends of
// the 32-bit balance so a huge remote amount can never wrap it round.
#include <string>

#include "engine/ui/Text.h"

namespace promotions {

// Adds the amount to the stored balance and returns the new balance.
int addCoins(int amount);
// Shows a number of coins the way the menus print them ("12,000").
void showCount(const engine::Ref<engine::Text>& label, int value);

}  // namespace promotions
