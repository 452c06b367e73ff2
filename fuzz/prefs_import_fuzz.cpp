// `prefs import` on hostile files: a file is either refused as a whole (BadPreferenceFile) or every
// entry is taken, and what is taken exports and imports back to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<engine::PreferenceEntry> entries;
    try {
        entries = engine::preferencesFromJson(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const engine::BadPreferenceFile&) {
        return 0;
    }
    engine::PreferenceStore store;
    store.setAll(entries);
    if (engine::preferencesFromJson(engine::preferencesToJson(store.keys())) != store.keys()) std::abort();
    return 0;
}
