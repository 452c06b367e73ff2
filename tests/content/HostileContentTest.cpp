// Documents written to break the loader: every one must come out as the one content error that names
// the file, while the running scene goes on.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Log.h"
#include "tests/content/FixtureComponents.h"
#include "tests/prefs/ScratchDirectory.h"

using namespace engine;

namespace {
// One document that must fail: the file it is written to, its text, and a piece of the message
// expected in the log.
struct HostileFile {
    const char* what;
    const char* file;  // under the asset folder
    std::string text;
    const char* mentions;
};

// GoogleTest prints a parameter through this overload, which keeps documents of many thousand
// brackets out of the test output.
void PrintTo(const HostileFile& c, std::ostream* out) { *out << c.what; }

// Repeats open, puts inner in the middle and closes as many times: nested(2, "[", "", "]") gives
// "[[]]".
std::string nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

const std::string kScene = R"({"scene": "Hostile", "objects": [{"name": "Box"}]})";

// Most rows replace the scene itself. The template row replaces the template that the good Hostile
// scene uses, so there the fault is met through the scene's reference to it. The number 1e400 is
// valid JSON grammar but lies beyond the largest double, about 1.8e308.
const HostileFile kHostileScenes[] = {
    {"a number beyond a double", "scenes/Hostile.json",
     R"({"scene": "Hostile", "objects": [{"name": "Box", "position": [1e400, 0, 0]}]})", "not valid JSON"},
    {"a scene name that is no text", "scenes/Hostile.json", R"({"scene": 5, "objects": []})", "\"scene\""},
    {"generator arguments that are no object", "scenes/Hostile.json",
     R"({"scene": "Hostile", "generators": [{"name": "coneRow", "arguments": 5}]})", "\"arguments\""},
    {"a generator argument of the wrong type", "scenes/Hostile.json",
     R"({"scene": "Hostile", "generators": [{"name": "coneRow", "arguments": {"count": "many"}}]})",
     "generator \"coneRow\""},
    {"generators that are no list", "scenes/Hostile.json", R"({"scene": "Hostile", "generators": 5})",
     "\"generators\""},
    {"a template name that is no text", "templates/Hostile Rig.json", R"({"template": 5, "object": {"name": "R"}})",
     "\"template\""},
    {"20,000 nested children", "scenes/Hostile.json",
     R"({"scene": "Hostile", "objects": [)" + nested(20000, R"({"name": "N", "children": [)", "", "]}") + "]}",
     "nested deeper than"},
    {"deeply nested arrays in a field", "scenes/Hostile.json",
     R"({"scene": "Hostile", "objects": [{"name": "Box", "position": )" + nested(50000, "[", "", "]") + "}]}",
     "nested deeper than"},
};

class HostileContent : public ::testing::TestWithParam<HostileFile> {
protected:
    void write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before the catalog reads it. An existing file is replaced.
        std::ofstream(root / relative) << text;
    }
    std::filesystem::path root = laneway::testing::scratchDirectory() / "assets";
    Engine engine;
};

TEST_P(HostileContent, IsAContentErrorAndTheRunningSceneGoesOn) {
    const HostileFile& c = GetParam();
    write("scenes/Running.json", R"({"scene": "Running", "objects": [{"name": "Box"}]})");
    write("templates/Hostile Rig.json", R"({"template": "Hostile Rig", "object": {"name": "R"}})");
    write("scenes/Hostile.json", R"({"scene": "Hostile", "objects": [{"name": "Rig", "template": "Hostile Rig"}]})");
    // Comes after the three good files because it overwrites one of them; written earlier, the bad
    // text would be lost and the scene would load.
    write(c.file, c.text);
    AssetCatalog catalog(root);
    catalog.install(engine);
    ASSERT_TRUE(engine.loadSceneNow("Running"));
    // Capturing begins once Running is loaded, so the messages looked for below must come from the
    // attempt to load Hostile.
    LogCapture log;
    engine.loadScene("Hostile");
    // loadScene only asks for the change; the load is tried within this frame, and its failure
    // must leave Running in place.
    engine.runFrame(1.0f / 60);
    EXPECT_EQ(engine.scene().name(), "Running");
    EXPECT_TRUE(log.contains((root / c.file).string())) << log.text();
    EXPECT_TRUE(log.contains(c.mentions)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Documents, HostileContent, ::testing::ValuesIn(kHostileScenes),
                         [](const auto& info) {
                             std::string name;
                             // Parameter names may hold only letters, digits and underscores, so
                             // "20,000 nested children" becomes "20_000_nested_children". Two
                             // descriptions that differ in punctuation alone would clash.
                             for (const char ch : std::string(info.param.what)) name += std::isalnum(ch) ? ch : '_';
                             return name;
                         });

// The aliases and layers are read when the game starts: a broken file is reported, and the game starts.
TEST(HostileContentAtStart, BrokenAliasesAndLayersAreReportedNotFatal) {
    const std::filesystem::path root = laneway::testing::scratchDirectory() / "assets";
    std::filesystem::create_directories(root / "scenes");
    // A good scene without objects, loaded at the end of each round to show that the engine still
    // works.
    std::ofstream(root / "scenes" / "Tiny.json") << R"({"scene": "Tiny", "objects": []})";
    const std::pair<const char*, const char*> files[] = {
        {"scene-aliases.json", R"({"aliases": {"Small": 1e400}})"},
        {"scene-aliases.json", R"({"aliases": 5})"},
        {"layers.json", R"({"layers": {"8": 1e400}})"},
        {"layers.json", R"({"layers": 5})"},
    };
    for (const auto& [file, text] : files) {
        std::ofstream(root / file) << text;
        // Set up before the catalog is installed, since the report is expected by the time install
        // returns.
        LogCapture log;
        Engine engine;
        AssetCatalog catalog(root);
        catalog.install(engine);
        EXPECT_TRUE(log.contains((root / file).string())) << text << ": " << log.text();
        EXPECT_TRUE(engine.loadSceneNow("Tiny"));
        // The next round must meet its own bad file alone; otherwise a broken alias file would
        // still be there when the layers are tried.
        std::filesystem::remove(root / file);
    }
}
}  // namespace
