/*
 * Turns the text of scenario arguments into numbers and field paths, giving back nothing for text
 * that does not fit. The float, seconds and frame readers all go through finiteNumber and then add
 * their own limits, so one spelling rule holds for them. Field paths are split at dots and
 * brackets, with the digits inside brackets read separately. No state is kept between calls, so a
 * text reads the same when it is checked and when it is used.
 */
#include "engine/scenario/ScenarioArguments.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// Indexes beyond this name no element of any dumped list; longer digit strings are malformed.
constexpr std::size_t kMaxIndexDigits = 9;

// Reading into an unsigned type takes no sign, so "-1" and "+1" are refused, as is "1x", where
// reading stops early.
std::optional<std::size_t> parseIndex(const std::string& digits) {
    if (digits.empty() || digits.size() > kMaxIndexDigits) return std::nullopt;
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return index;
}
}  // namespace

std::optional<double> finiteNumber(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') ++begin;  // from_chars takes no plus sign
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // The whole text must be used up, so "3s" and "3 " give nothing. The finite test is needed
    // because from_chars accepts "inf" and "nan".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> finiteFloat(const std::string& text) {
    const auto value = finiteNumber(text);
    // The range is tested while the value is still a double, since converting one beyond a float's
    // range is undefined. 1e39 gives nothing.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> scenarioSeconds(const std::string& text) {
    const auto value = finiteNumber(text);
    if (!value || *value < 0 || *value > kMaxScenarioSeconds) return std::nullopt;
    return value;
}

std::optional<long> scenarioFrames(const std::string& text) {
    const auto value = finiteNumber(text);
    // Wholeness is judged by value, not spelling: 1e3 gives 1000 frames and 2.5 gives nothing. The
    // limits also keep the cast to long in range.
    if (!value || *value < 0 || *value > static_cast<double>(kMaxScenarioFrames) || *value != std::floor(*value))
        return std::nullopt;
    return static_cast<long>(*value);
}

std::optional<FieldPath> parseFieldPath(const std::string& text) {
    FieldPath path;
    // For "wheels[0].radius" this finds the bracket at 6, leaving "wheels" as the field. Without a
    // separator i is npos, larger than any size, so the loop is skipped and the path has no steps.
    std::size_t i = text.find_first_of(".[");
    path.field = text.substr(0, i);
    if (path.field.empty()) return std::nullopt;
    while (i < text.size()) {
        const std::size_t next = text.find_first_of(".[", i + 1);
        if (text[i] == '.') {
            std::string key = text.substr(i + 1, next == std::string::npos ? std::string::npos : next - i - 1);
            if (key.empty()) return std::nullopt;
            path.steps.push_back({std::move(key), std::nullopt});
            i = next == std::string::npos ? text.size() : next;
            continue;
        }
        const std::size_t close = text.find(']', i);
        const auto index = close == std::string::npos ? std::nullopt : parseIndex(text.substr(i + 1, close - i - 1));
        if (!index) return std::nullopt;
        path.steps.push_back({{}, index});
        i = close + 1;
        // After a closing bracket only another step or the end may follow, so "a[0]b" is
        // malformed.
        if (i < text.size() && text[i] != '.' && text[i] != '[') return std::nullopt;
    }
    return path;
}

}  // namespace engine
