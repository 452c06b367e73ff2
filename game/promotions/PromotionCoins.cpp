/*
 * Adds an amount to the stored currency, clamps and saves the sum, and prints counts on labels
 * that exist.
 */
#include "game/promotions/PromotionCoins.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/common/NumberText.h"
#include "game/persistence/Pax_Preferences.h"

namespace promotions {

int addCoins(int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(Pax_Preferences::GetCurrency()) + amount;
    // A balance of 2,147,483,000 plus 1,000 is stored as 2,147,483,647.
    const int balance = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    Pax_Preferences::SetCurrency(balance);
    return balance;
}

void showCount(const engine::Ref<engine::Text>& label, int value) {
    if (label) label->text = menu::grouped(value);
}

}  // namespace promotions
