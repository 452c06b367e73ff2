/*
 * Loads scenes from the fixture assets through an engine with an installed AssetCatalog. The tests
 * rest on the difference between loadSceneNow, which has switched the scene when it returns, and
 * loadScene, which leaves the switch to the next runFrame. They cover generated objects, failed
 * loads and aliases.
 */
#include <gtest/gtest.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Log.h"
#include "tests/content/FixtureComponents.h"

using namespace engine;

class SceneLoading : public ::testing::Test {
protected:
    Engine engine;
    AssetCatalog catalog{std::filesystem::path(LANEWAY_TEST_FIXTURES) / "assets"};
    void SetUp() override { catalog.install(engine); }
};

TEST_F(SceneLoading, LoadsAtTheEndOfTheFrameWithGeneratedObjectsPresentBeforeCreation) {
    ASSERT_TRUE(engine.loadSceneNow("Tiny"));
    engine.loadScene("Spinning");
    EXPECT_EQ(engine.scene().name(), "Tiny");
    engine.runFrame(1.0f / 60);
    EXPECT_EQ(engine.scene().name(), "Spinning");
    auto* counter = engine.scene().find("Counter")->getComponent<fixture::ConeCounter>();
    // The counter starts at -1 and is set in onCreate, so 4 shows both that the callback ran and
    // that the generated cones were there before it.
    EXPECT_EQ(counter->conesAtCreation, 4);
    EXPECT_EQ(counter->target.get(), engine.scene().find("Cone 3")) << "references reach generated objects";
    EXPECT_NE(engine.scene().find("Rig")->findChild("Arm/Hand"), nullptr) << "template instances keep their tree";
}

TEST_F(SceneLoading, AMissingOrBrokenSceneLeavesTheCurrentSceneRunning) {
    ASSERT_TRUE(engine.loadSceneNow("Tiny"));
    for (const char* name : {"Nowhere", "Broken"}) {
        // A new capture for each name, so a message about the first scene cannot satisfy the check
        // for the second.
        LogCapture log;
        engine.loadScene(name);
        engine.runFrame(1.0f / 60);
        EXPECT_EQ(engine.scene().name(), "Tiny");
        EXPECT_TRUE(log.contains(std::string("cannot load scene \"") + name)) << log.text();
    }
    LogCapture log;
    engine.loadScene("Broken");
    engine.runFrame(1.0f / 60);
    EXPECT_TRUE(log.contains("Broken.json")) << "names the file: " << log.text();
}

TEST_F(SceneLoading, AnAliasLoadsTheSceneItNamesUnderThatScenesOwnName) {
    EXPECT_TRUE(catalog.scenePath("Small").has_value());
    ASSERT_TRUE(engine.loadSceneNow("Small"));
    // The alias is gone from the loaded scene: it calls itself "Tiny", not "Small".
    EXPECT_EQ(engine.scene().name(), "Tiny") << "restarting reloads the real scene";
}
