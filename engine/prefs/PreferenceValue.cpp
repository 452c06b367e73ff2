#include "engine/prefs/PreferenceValue.h"

#include <array>
#include <cmath>

namespace engine {
namespace {
constexpr std::array<std::string_view, 3> typeNames{"int", "float", "string"};
}

std::optional<float> floatFromDouble(double value) {
    // Anything below the midpoint between the largest float and the next power of two rounds to a finite float.
    constexpr double limit = 0x1.fffffe0p127 + 0x1p103;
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
