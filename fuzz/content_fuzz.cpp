// The content loader on hostile documents. The first line names what the rest is:
//   scene | template | aliases | layers | data <TypeName>
// Every fault must come out as a ContentError; anything else escaping (or a sanitizer report) is a finding.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzScratch.h"
#include "game/persistence/AudioData.h"
#include "game/persistence/DebugData.h"
#include "game/persistence/DesignData.h"
#include "game/persistence/InputData.h"
#include "game/persistence/OpponentVehicles.h"
#include "game/persistence/PlayableVehicles.h"
#include "game/persistence/PreferencesData.h"
#include "game/persistence/RaceData.h"

namespace {
// The shipped templates, materials and data beside the document under test, so that a fuzzed scene
// can use real templates and generators.
const std::filesystem::path& assetRoot() {
    // Runs once per process, on the first input that gets here, so the copying is not repeated for
    // each input. The scratch folder was emptied beforehand, so the copies meet no old files.
    static const std::filesystem::path root = [] {
        const std::filesystem::path folder = fuzz::scratchFolder("content") / "assets";
        const std::filesystem::path shipped = LANEWAY_ASSET_DIR;
        std::filesystem::create_directories(folder);
        for (const char* part : {"templates", "materials", "data"})
            std::filesystem::copy(shipped / part, folder / part, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(folder / "scenes");
        // Raises the level and drops what is still logged, as broken documents would otherwise
        // flood the output and slow the run.
        engine::log::setMinimumLevel(engine::LogLevel::Error);
        engine::log::setSink([](engine::LogLevel, std::string_view) {});
        return folder;
    }();
    return root;
}

// Built on first use and shared by all inputs, so each catalog is installed into the same engine
// and its state carries over from one input to the next.
engine::Engine& fuzzEngine() {
    static engine::Engine engine;
    return engine;
}

// Drops the result, which gives the readers of all types one signature, so they fit in one table
// of function pointers.
template <class T>
void readData(const std::filesystem::path& file) {
    designdata::read<T>(file);
}

// Does nothing for a type that is not in the table. The name must match exactly, so a trailing
// space or carriage return is enough to miss.
void readDataAsset(const std::string& type, const std::uint8_t* data, std::size_t size) {
    using Reader = void (*)(const std::filesystem::path&);
    static const std::pair<const char*, Reader> readers[] = {
        {"AudioData", readData<AudioData>},           {"DebugData", readData<DebugData>},
        {"InputData", readData<InputData>},           {"OpponentVehicles", readData<OpponentVehicles>},
        {"PlayableVehicles", readData<PlayableVehicles>}, {"PreferencesData", readData<PreferencesData>},
        {"RaceData", readData<RaceData>},
    };
    for (const auto& [name, reader] : readers) {
        if (type != name) continue;
        // Lies beside the assets folder, not in it, so the copied data files stay as they were.
        // The type has matched a table entry by now, so the input cannot choose another path.
        const std::filesystem::path file = fuzz::scratchFolder("content") / "data" / (type + ".json");
        fuzz::writeFile(file, data, size);
        reader(file);
    }
}

// Puts the document where the catalog expects its kind, then loads it from there. An unknown kind
// returns before anything is written.
void load(const std::string& kind, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& root = assetRoot();
    // Tests for a prefix: "data RaceData" passes "RaceData" on, while "data" without the space
    // falls through to the unknown kinds.
    if (kind.rfind("data ", 0) == 0) return readDataAsset(kind.substr(5), data, size);
    std::filesystem::path file;
    if (kind == "scene") file = root / "scenes" / "Fuzz.json";
    else if (kind == "template") file = root / "templates" / "Fuzz.json";
    else if (kind == "aliases") file = root / "scene-aliases.json";
    else if (kind == "layers") file = root / "layers.json";
    else return;
    fuzz::writeFile(file, data, size);
    // Made anew for each input, after the file is in place. For aliases and layers, constructing
    // and installing it is the whole test; scenes and templates are also built by name.
    engine::AssetCatalog catalog(root);
    catalog.install(fuzzEngine());
    if (kind == "scene") catalog.buildScene(fuzzEngine(), "Fuzz");
    if (kind == "template") catalog.buildTemplate("Fuzz");
    std::filesystem::remove(file);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // For the 8 bytes of "scene", a newline and "{}", end is 5, the kind is "scene" and the
    // document is the 2 bytes from offset 6. A newline as the last byte gives an empty document,
    // and an input without one is ignored.
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return 0;
    try {
        load(std::string(text.substr(0, end)), data + end + 1, size - end - 1);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
