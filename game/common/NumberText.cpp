/*
 * Builds number text for menus: integers digit by digit with commas, floats through the standard
 * shortest conversion.
 */
#include "game/common/NumberText.h"

#include <charconv>
#include <cstdlib>

namespace menu {

std::string grouped(int value) {
    // Widened first, because the absolute value of the lowest int does not fit in an int.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 12000 the comma comes at i = 2, where three digits are left.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string shortFloat(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace menu
