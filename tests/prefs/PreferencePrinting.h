/*
 * Prints a value as its type name, a space and its contents, and an entry as its quoted key, an
 * equals sign and that value.
 */
#pragma once
// Readable test failures for stored values.
#include <ostream>

#include "engine/prefs/PreferenceValue.h"

namespace engine {

inline void PrintTo(const PreferenceValue& value, std::ostream* out) {
    std::visit([&](const auto& v) { *out << preferenceTypeName(typeOf(value)) << ' ' << v; }, value);
}

inline void PrintTo(const PreferenceEntry& entry, std::ostream* out) {
    *out << '"' << entry.key << "\" = ";
    PrintTo(entry.value, out);
}

}  // namespace engine
