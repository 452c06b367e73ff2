/*
 * Converts a whole set of preferences to JSON text and back. Export writes each value beside its
 * type name, so import can restore the exact variant alternative and not guess it from the JSON
 * number. Import parses, checks the header, then checks each entry with the function for its type.
 * Problems found on the way go through reject, which throws with the place and the reason, so a
 * caller gets either the full list or an exception.
 */
#include "engine/prefs/PreferenceFile.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"

namespace engine {
namespace {
constexpr const char* formatName = "laneway preferences";
constexpr int formatVersion = 1;

// The shortest text that reads back as the same float, so exported files show 0.1 rather than
// 0.10000000149011612. Readers go through a double, and for a few floats (7.038531e-26) that second
// rounding lands on a neighbour: those keep the exact value of the float.
double shortestDouble(float value) {
    // The float 0.1 prints as "0.1", which parses to the double 0.1 and narrows to the same float,
    // so the short form is returned. to_chars writes no terminator, hence the end pointer.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double result = 0;
    std::from_chars(text, end, result);
    return static_cast<float>(result) == value ? result : static_cast<double>(value);
}

// Texts that are not UTF-8 (stored by an older build) are written with those bytes as \xHH, since
// JSON holds only UTF-8; the rest exactly.
nlohmann::json valueToJson(const PreferenceValue& value) {
    return std::visit([](const auto& v) -> nlohmann::json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, float>) return shortestDouble(v);
        else if constexpr (std::is_same_v<T, std::string>) return escapeInvalidUtf8(v);
        else return v;
    }, value);
}

[[noreturn]] void reject(const std::string& where, const std::string& problem) {
    throw BadPreferenceFile(where + ": " + problem);
}

bool fitsInt32(const nlohmann::json& value) {
    // The parser stores non-negative integers as unsigned, and they must be compared that way
    // first: read as long long, 18446744073709551615 would turn into -1 and pass. Numbers written
    // with a fraction, such as 5.0, are floats to the parser and are refused below.
    if (value.is_number_unsigned()) return value.get<unsigned long long>() <= std::numeric_limits<std::int32_t>::max();
    return value.is_number_integer() && value.get<long long>() >= std::numeric_limits<std::int32_t>::min() &&
           value.get<long long>() <= std::numeric_limits<std::int32_t>::max();
}

PreferenceValue intValue(const nlohmann::json& value, const std::string& where) {
    if (!fitsInt32(value)) reject(where, "\"value\" must be a whole number from -2147483648 to 2147483647");
    return static_cast<std::int32_t>(value.get<long long>());
}

PreferenceValue floatValue(const nlohmann::json& value, const std::string& where) {
    // Whole numbers are accepted too, so 3 becomes 3.0. A value that is not a number leaves this
    // empty, which the next line rejects together with a failed conversion.
    const auto number = value.is_number() ? floatFromDouble(value.get<double>()) : std::nullopt;
    if (!number) reject(where, "\"value\" must be a number within the range of a 32-bit float");
    return *number;
}

PreferenceValue stringValue(const nlohmann::json& value, const std::string& where) {
    if (!value.is_string()) reject(where, "\"value\" must be a string");
    return value.get<std::string>();
}

PreferenceValue entryValue(const std::string& key, const nlohmann::json& entry) {
    const std::string where = "preferences.\"" + key + "\"";
    // Two members, both known by name, leave no room for extra ones. The test also protects the
    // lookups below, since operator[] on a const object requires the key to exist.
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("type") || !entry.contains("value")) {
        reject(where, "must be an object with exactly \"type\" and \"value\"");
    }
    const auto type = entry["type"].is_string() ? preferenceTypeFromName(entry["type"].get<std::string>())
                                                : std::nullopt;
    if (!type) reject(where, "\"type\" must be \"int\", \"float\" or \"string\"");
    switch (*type) {
    case PreferenceType::Int: return intValue(entry["value"], where);
    case PreferenceType::Float: return floatValue(entry["value"], where);
    case PreferenceType::String: break;
    }
    return stringValue(entry["value"], where);
}

void checkHeader(const nlohmann::json& document) {
    // As in entryValue, the size together with the three contains tests rules out unknown members.
    // Testing for an object first also keeps at() from throwing the library's own exception type.
    if (!document.is_object() || document.size() != 3) {
        reject("document", "must be an object of exactly \"format\", \"version\" and \"preferences\"");
    }
    if (!document.contains("format") || document.at("format") != formatName) {
        reject("format", std::string("must be \"") + formatName + "\"");
    }
    if (!document.contains("version") || document.at("version") != formatVersion) reject("version", "must be 1");
    if (!document.contains("preferences") || !document.at("preferences").is_object()) {
        reject("preferences", "must be an object of keys");
    }
}
}  // namespace

std::string preferencesToJson(const std::vector<PreferenceEntry>& entries) {
    // Starts as an object, not null, so an empty store exports as {} and passes checkHeader when
    // imported again.
    nlohmann::json preferences = nlohmann::json::object();
    for (const auto& entry : entries) {
        // Escaping is needed for the dump below, which throws on strings that are not UTF-8. The
        // library keeps object members sorted, so the output order does not depend on the order of
        // the entries.
        preferences[escapeInvalidUtf8(entry.key)] = {{"type", preferenceTypeName(typeOf(entry.value))}, {"value", valueToJson(entry.value)}};
    }
    const nlohmann::json document = {{"format", formatName}, {"version", formatVersion}, {"preferences", preferences}};
    return document.dump(2) + "\n";
}

std::vector<PreferenceEntry> preferencesFromJson(const std::string& text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Numbers beyond a double's range come as out_of_range, not as a parse error.
        reject("document", std::string("is not valid JSON (") + error.what() + ")");
    }
    checkHeader(document);
    std::vector<PreferenceEntry> entries;
    // The first bad entry throws and discards those already collected. A key repeated in the text
    // arrives here once, with its last value.
    for (const auto& [key, entry] : document["preferences"].items()) entries.push_back({key, entryValue(key, entry)});
    return entries;
}

}  // namespace engine
