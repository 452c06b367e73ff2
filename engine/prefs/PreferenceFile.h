#pragma once
// The JSON form of a whole store, for export and import: every key with its type and value, e.g.
//   {"format": "laneway preferences", "version": 1,
//    "preferences": {"Currency": {"type": "int", "value": 5000}}}
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceValue.h"

namespace engine {

class BadPreferenceFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keys and texts that are not UTF-8 are written with those bytes as \xHH.
std::string preferencesToJson(const std::vector<PreferenceEntry>& entries);
// Validates the whole document before returning anything. Throws BadPreferenceFile naming the
// offending key and field.
std::vector<PreferenceEntry> preferencesFromJson(const std::string& text);

}  // namespace engine
