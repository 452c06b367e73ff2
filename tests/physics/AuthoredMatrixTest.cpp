// The collision matrix authored in layers.json, read when the content is installed.
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>

#include "PhysicsFixture.h"
#include "engine/content/AssetCatalog.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

// These numbers must match the "30" and "31" keys in the documents below, because the documents
// pair layers by name while the tests ask by number.
constexpr int kPhantom = 30;
constexpr int kBarrier = 31;

class AuthoredMatrixTest : public PhysicsFixture {
protected:
    // Installs content whose layers.json holds `document`. The catalog stays installed for the rest
    // of the run, so it must outlive this test.
    AssetCatalog& install(const std::string& folder, const std::string& document) {
        const char* tmp = std::getenv("LANEWAY_TEST_TMP");
        const std::filesystem::path root = std::filesystem::path(tmp ? tmp : "/tmp") / ("physics-" + folder);
        std::filesystem::create_directories(root);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the catalog is installed.
        std::ofstream(root / "layers.json") << document;
        // Installed catalogs live until the process ends.
        static std::deque<AssetCatalog> catalogs;
        // A deque keeps references to its elements valid when it grows at the end, so catalogs
        // installed earlier stay where they are. A vector could move them.
        AssetCatalog& catalog = catalogs.emplace_back(root);
        catalog.install(engine);
        return catalog;
    }
};

TEST_F(AuthoredMatrixTest, IgnoredPairsPassThroughEachOther) {
    install("matrix", R"({"layers": {"30": "Phantom", "31": "Barrier"},
                          "collisions": {"ignore": [["Phantom", "Barrier"]]}})");
    EXPECT_FALSE(layersCollide(kPhantom, kBarrier));
    // The pair is written once, as Phantom then Barrier, yet it has to show from Barrier's side
    // too.
    EXPECT_FALSE(collisionMaskOf(kBarrier).contains(kPhantom));
    EXPECT_TRUE(layersCollide(kPhantom, kPhantom));
    EXPECT_TRUE(layersCollide(kPhantom, 0));

    // The barrier's top is at y = 0.5, so a ball of radius 0.5 on layer 0 comes to rest with its
    // centre at 1, while the phantom drops through the same box.
    staticBox("Barrier", {0, 0, 0}, {10, 1, 10}).setLayer(kBarrier);
    Rigidbody& phantom = dynamicBody<SphereCollider>("Phantom", {0, 2, 0});
    phantom.object().setLayer(kPhantom);
    Rigidbody& ball = dynamicBody<SphereCollider>("Ball", {3, 2, 0});
    seconds(2);
    EXPECT_LT(phantom.transform().position().y, -2);
    EXPECT_NEAR(ball.transform().position().y, 1, 0.05f);
}

TEST_F(AuthoredMatrixTest, CodeChangesLastUntilReset) {
    install("reset", R"({"layers": {"30": "Phantom", "31": "Barrier"},
                         "collisions": {"ignore": [["Phantom", "Barrier"]]}})");
    // The two changes go against the document in opposite directions: one enables the pair it
    // ignores, the other disables a pair it leaves on. The reset has to undo both.
    setLayersCollide(kPhantom, kBarrier, true);
    setLayersCollide(kPhantom, 0, false);
    EXPECT_TRUE(layersCollide(kBarrier, kPhantom));
    // Goes back to the authored matrix, not to one where every pair collides, so the ignored pair
    // is off again.
    resetCollisionMatrix();
    EXPECT_FALSE(layersCollide(kBarrier, kPhantom));
    EXPECT_TRUE(layersCollide(kPhantom, 0));
}

TEST_F(AuthoredMatrixTest, BrokenCollisionsAreReportedAndEveryPairCollides) {
    struct Case {
        const char* folder;
        const char* collisions;
        const char* message;
    };
    const Case cases[] = {
        {"unknown-layer", R"({"ignore": [["Phantom", "Nowhere"]]})", "unknown layer \"Nowhere\""},
        {"not-a-pair", R"({"ignore": [["Phantom"]]})", "pair of layer names"},
        {"not-a-list", R"({"ignore": "Phantom"})", "must be a list"},
        {"unknown-key", R"({"collide": []})", "unknown document key \"collide\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // Must exist before install(), since the messages are logged while the content is read. A
        // new one for each case keeps an earlier message from satisfying a later check.
        LogCapture capture;
        install(c.folder, std::string(R"({"layers": {"30": "Phantom"}, "collisions": )") + c.collisions + "}");
        EXPECT_TRUE(capture.contains(c.message)) << capture.text();
        EXPECT_TRUE(capture.contains("layers.json")) << capture.text();
        EXPECT_EQ(collisionMaskOf(kPhantom), LayerMask::all());
    }
}

}  // namespace
}  // namespace engine::test
