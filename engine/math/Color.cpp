/*
 * Converts colours to and from hex text, one byte per channel, so a float channel comes back from
 * text rounded to the nearest 1/255.
 */
#include "engine/math/Color.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// One channel from two hex digits, as 0..1.
std::optional<float> hexChannel(std::string_view two) {
    // Needs two characters, which the length check in fromHex() ensures. "80" gives 8 * 16 + 0 =
    // 128, about 0.502.
    const auto high = hexDigit(two[0]);
    const auto low = hexDigit(two[1]);
    if (!high || !low) return std::nullopt;
    return static_cast<float>(*high * 16 + *low) / 255.0f;
}

}  // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    // Six digits fill only the first three channels, leaving alpha at its preset 1.
    for (std::size_t i = 0; i * 2 < digits.size(); ++i) {
        const auto channel = hexChannel(digits.substr(i * 2, 2));
        if (!channel) return std::nullopt;
        channels[i] = *channel;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::toHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (const float channel : {r, g, b, a}) {
        // NaN is replaced before rounding, as lround has no defined result for it. A channel of
        // 0.5 gives 127.5, rounded to 128 and written as "80".
        const float unit = std::isnan(channel) ? 0.0f : clamp01(channel);
        const int byte = static_cast<int>(std::lround(unit * 255.0f));
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

}  // namespace engine
