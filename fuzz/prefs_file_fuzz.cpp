// Opening a preference file of any bytes: the store never crashes, and what it holds can be listed,
// exported and written to.
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::log::setSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::filesystem::path folder = fuzz::scratchFolder("prefs_file") / "data";
    std::filesystem::remove_all(folder);
    const std::filesystem::path file = folder / "preferences.sqlite";
    fuzz::writeFile(file, data, size);
    auto store = engine::PreferenceStore::open(file);
    engine::preferencesToJson(store->keys());
    store->setInt("Currency", 5);
    return 0;
}
