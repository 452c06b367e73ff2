// Authored picture names are read from the installed content's pictures/ through its asset files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/ui/UiPicture.h"
#include "tests/prefs/ScratchDirectory.h"

using namespace engine;

namespace {

// One authored name and what looking it up must give; logged is a fragment to find in the log, not
// the whole message.
struct PictureCase {
    const char* name;
    bool loads;
    const char* logged;  // what the log names when it does not
};

const PictureCase kPictures[] = {
    {"Shipped", true, ""},
    {"../Outside", false, ""},  // a name that would leave pictures/ is no asset name: nothing is read
    {"Broken", false, "pictures/Broken.png: not a picture"},
    {"Missing", false, "pictures/Missing.png: cannot open the picture"},
};

// GoogleTest finds this overload by argument-dependent lookup and shows the picture's name for a
// case instead of its raw bytes.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

class ContentPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ContentPictures, AreReadThroughTheCatalogsFilesOnly) {
    const PictureCase& c = GetParam();
    const auto root = laneway::testing::scratchDirectory() / "assets";
    std::filesystem::create_directories(root / "pictures");
    const auto shipped = std::filesystem::path(LANEWAY_ASSET_DIR) / "pictures" / "Promotion Placeholder.png";
    // copy_file throws if the target exists, so the scratch directory must not already hold these
    // files.
    std::filesystem::copy_file(shipped, root / "pictures" / "Shipped.png");
    // A good picture really lies one level above pictures/, so a null result for ../Outside cannot
    // come from the file being absent.
    std::filesystem::copy_file(shipped, root / "Outside.png");
    std::ofstream(root / "pictures" / "Broken.png") << "not a PNG";
    Engine engine;
    AssetCatalog catalog(root);
    catalog.install(engine);
    UiPicture::installLoader();
    LogCapture log;
    // Taken just before the lookup, so that reads made while installing do not count.
    const std::uint64_t readsBefore = catalog.files().reads();
    const auto picture = resources().find<UiPicture>(c.name);
    EXPECT_EQ(picture != nullptr, c.loads) << log.text();
    EXPECT_EQ(catalog.files().reads(), readsBefore + 1) << "one read, through the asset files";
    if (*c.logged) EXPECT_TRUE(log.contains(c.logged)) << log.text();
    // resources() is not local to this test, so the loader is taken out before the catalog and
    // engine are destroyed.
    resources().clearLoader<UiPicture>();
}

INSTANTIATE_TEST_SUITE_P(Names, ContentPictures, ::testing::ValuesIn(kPictures));

}  // namespace
