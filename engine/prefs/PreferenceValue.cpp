/*
 * Converts text and doubles into the values a preference can hold, and maps the three types to and
 * from their words. A failed conversion gives an empty optional rather than an exception.
 */
#include "engine/prefs/PreferenceValue.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/Utf8.h"

namespace engine {
namespace {
// Indexed by PreferenceType, so the order must match the enum.
constexpr std::array<std::string_view, 3> typeNames{"int", "float", "string"};

// The number must use up the whole text: "12x" stops at the x, so end falls short and nothing is
// returned. Empty text and out-of-range numbers set error.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<PreferenceValue> parsePreferenceValue(PreferenceType type, const std::string& text) {
    switch (type) {
    case PreferenceType::Int: return parseNumber<std::int32_t>(text);
    case PreferenceType::Float: {
        const auto value = parseNumber<float>(text);
        // from_chars also accepts "inf" and "nan", which are refused here.
        if (value && std::isfinite(*value)) return *value;
        return std::nullopt;
    }
    case PreferenceType::String: break;
    }
    if (!isValidUtf8(text)) return std::nullopt;
    return text;
}

std::optional<float> floatFromDouble(double value) {
    // Anything below the midpoint between the largest float and the next power of two rounds to a finite float.
    constexpr double limit = 0x1.fffffe0p127 + 0x1p103;
    // Written as a negated less-than so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(value) < limit)) return std::nullopt;
    return static_cast<float>(value);
}

std::string_view preferenceTypeName(PreferenceType type) { return typeNames.at(static_cast<size_t>(type)); }

std::optional<PreferenceType> preferenceTypeFromName(std::string_view name) {
    for (size_t i = 0; i < typeNames.size(); ++i) {
        if (typeNames[i] == name) return static_cast<PreferenceType>(i);
    }
    return std::nullopt;
}

}  // namespace engine
