#pragma once
// The three kinds of stored value and a key with its value, as the store and its file formats see them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The order matches PreferenceValue's alternatives and the numbers kept on disk: never reorder.
enum class PreferenceType { Int = 0, Float = 1, String = 2 };

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

struct PreferenceEntry {
    std::string key;
    PreferenceValue value;
    bool operator==(const PreferenceEntry&) const = default;
};

inline PreferenceType typeOf(const PreferenceValue& value) { return static_cast<PreferenceType>(value.index()); }

// The float a double rounds to, or nothing when it would round to infinity (or is not a number).
std::optional<float> floatFromDouble(double value);

// A value typed as text (the prefs command, scenarios): a whole int32, a finite float, or well-formed
// UTF-8 text. Nothing when the text is not one.
std::optional<PreferenceValue> parsePreferenceValue(PreferenceType type, const std::string& text);

// "int", "float", "string": the words of the prefs command and of exported files.
std::string_view preferenceTypeName(PreferenceType type);
std::optional<PreferenceType> preferenceTypeFromName(std::string_view name);

}  // namespace engine
