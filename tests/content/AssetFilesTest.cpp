/*
 * Checks how content files are found, read and listed by name, through a plain folder and through
 * SDL streams that depend on an index file. Names are first tested on their own, then both
 * backends answer the same questions about the same small tree written to a scratch directory. The
 * last tests cover the streams alone: without an index they find nothing, and with one a whole
 * catalog works on top of them. The index has to be written before the stream backend is opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/content/AssetCatalog.h"
#include "engine/content/SdlAssetFiles.h"
#include "engine/core/Log.h"
#include "tests/content/FixtureComponents.h"
#include "tests/prefs/ScratchDirectory.h"

using namespace engine;

namespace {

struct NameCase {
    const char* name;
    bool valid;
};

// Refused are the empty name, absolute paths, backslashes, a trailing slash, and empty, "." or
// ".." parts. "scenes/./Race1.json" would stay inside the content but is refused all the same.
const NameCase kNames[] = {
    {"scenes/Race1.json", true},      {"layers.json", true},          {"pictures/Map Track 1.png", true},
    {"", false},                      {"/etc/passwd", false},         {"../secret.json", false},
    {"scenes/../../x.json", false},   {"scenes/./Race1.json", false}, {"scenes//Race1.json", false},
    {"scenes/", false},               {"scenes\\Race1.json", false},  {"..", false},
};

// GoogleTest picks this up by its name and argument type and shows the asset name in messages
// instead of the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

class AssetNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(AssetNames, OnlyRelativeNamesInsideTheContentAreAccepted) {
    EXPECT_EQ(isAssetName(GetParam().name), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Names, AssetNames, ::testing::ValuesIn(kNames));

// Each file contains its own name, so a read can be compared with the name asked for. One more
// file goes next to the root: "../outside.json" then really exists, and only the check of the name
// can keep it from being read.
std::filesystem::path writeContent(const std::filesystem::path& root) {
    for (const char* file : {"scenes/Tiny.json", "scenes/deep/Other.json", "pictures/A.png", "layers.json"}) {
        // An output stream does not create directories, so they have to exist first.
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << file;
    }
    std::ofstream(root.parent_path() / "outside.json") << "secret";
    return root;
}

enum class Backend { Folder, Sdl };

void PrintTo(Backend backend, std::ostream* out) { *out << (backend == Backend::Folder ? "folder" : "SDL streams"); }

// The same content through both backends: the desktop's folder and SDL's streams with an index.
class AssetFilesBackends : public ::testing::TestWithParam<Backend> {
protected:
    // The folder needs no preparation, while the streams get their index here. One index line ends
    // in a carriage return and must still match "pictures/A.png"; the last names a file outside
    // and must be dropped with a message.
    std::unique_ptr<AssetFiles> open(const std::filesystem::path& root) {
        if (GetParam() == Backend::Folder) return std::make_unique<FolderAssetFiles>(root);
        std::ofstream(root / SdlAssetFiles::kIndexName)
            << "layers.json\npictures/A.png\r\nscenes/Tiny.json\nscenes/deep/Other.json\n../outside.json\n";
        return std::make_unique<SdlAssetFiles>(root.string() + "/");
    }
};

TEST_P(AssetFilesBackends, ReadListAndExistByNameAndCountEveryRead) {
    const auto root = writeContent(laneway::testing::scratchDirectory() / "assets");
    // Starts before the files are opened, so that a complaint about the index is caught too.
    LogCapture log;
    const auto files = open(root);
    EXPECT_EQ(files->read("scenes/deep/Other.json"), "scenes/deep/Other.json");
    EXPECT_EQ(files->read("scenes/Missing.json"), std::nullopt);
    EXPECT_EQ(files->read("../outside.json"), std::nullopt) << "a name cannot reach outside the content";
    // The found, the missing and the refused name each count as a read; reading the index does
    // not.
    EXPECT_EQ(files->reads(), 3u);
    EXPECT_TRUE(files->exists("pictures/A.png"));
    EXPECT_FALSE(files->exists("pictures"));
    EXPECT_FALSE(files->exists("../outside.json"));
    // Listing goes down into subfolders and returns full names from the content root, in this
    // order.
    EXPECT_EQ(files->list("scenes"), (std::vector<std::string>{"scenes/Tiny.json", "scenes/deep/Other.json"}));
    EXPECT_TRUE(files->list("../").empty());
    EXPECT_TRUE(files->list("nothing").empty());
    EXPECT_EQ(files->describe("layers.json"), (root / "layers.json").string());
    if (GetParam() == Backend::Sdl) EXPECT_TRUE(log.contains("\"../outside.json\" is no asset name")) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Both, AssetFilesBackends, ::testing::Values(Backend::Folder, Backend::Sdl));

// The index says what the content holds: without it nothing is found, and the lack is reported.
TEST(SdlAssetFiles, WithoutTheirIndexNothingIsFoundAndTheLackIsReported) {
    const auto root = writeContent(laneway::testing::scratchDirectory() / "assets");
    LogCapture log;
    SdlAssetFiles files(root.string() + "/");
    // The file is there on disk, so this shows that the index alone decides what exists.
    EXPECT_EQ(files.read("layers.json"), std::nullopt);
    EXPECT_FALSE(files.exists("layers.json"));
    EXPECT_TRUE(files.list("scenes").empty());
    EXPECT_TRUE(log.contains("asset-index.txt cannot be read")) << log.text();
}

// A catalog over SDL's streams loads the scenes, templates and aliases the folder catalog does.
TEST(SdlAssetFiles, ACatalogOverThemLoadsScenesTemplatesAndAliases) {
    const std::filesystem::path fixture = std::filesystem::path(LANEWAY_TEST_FIXTURES) / "assets";
    const auto root = laneway::testing::scratchDirectory() / "assets";
    // Works on a copy, because the index has to lie beside the assets and the fixture should stay
    // unchanged.
    std::filesystem::copy(fixture, root, std::filesystem::copy_options::recursive);
    std::ofstream index(root / SdlAssetFiles::kIndexName);
    for (const std::string& name : FolderAssetFiles(fixture).list("")) index << name << "\n";
    // Closing writes out what is still buffered; the catalog opens the index while this stream is
    // in scope.
    index.close();
    Engine engine;
    AssetCatalog catalog(std::make_unique<SdlAssetFiles>(root.string() + "/"));
    catalog.install(engine);
    EXPECT_EQ(catalog.sceneNames(), AssetCatalog(fixture).sceneNames());
    ASSERT_TRUE(engine.loadSceneNow("Spinning"));
    EXPECT_NE(engine.scene().find("Rig")->findChild("Arm/Hand"), nullptr);
    // Shows that the catalog did its loading through these streams.
    EXPECT_GT(catalog.files().reads(), 0u);
}

}  // namespace
