/*
 * Turns numbers into display text, with comma grouping for integers and a compact form for floats.
 */
#include "game/flow/NumberText.h"

#include <charconv>
#include <cstdlib>

namespace menu {

std::string grouped(int value) {
    // Widened first, because the absolute value of the smallest int doesn't fit in an int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    // Working from the right keeps earlier positions valid: 1234567 becomes 1234,567, then
    // 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

std::string shortFloat(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace menu
