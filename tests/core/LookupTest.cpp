/*
 * Checks which objects the different look-ups can see, and that an engine keeps one owned object
 * of each type. The look-up tests share a small tree in which Deep is active itself but sits under
 * the inactive Hidden, so the same object is missed by scene-wide searches and found through paths
 * and children. The last test compares two engines side by side.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
class Marker : public Component {};
class SpecialMarker : public Marker {};
}  // namespace

class Lookups : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    SceneObject& root = scene.createObject("Root");
    SceneObject& visible = scene.createObject("Visible", &root);
    SceneObject& hidden = scene.createObject("Hidden", &root);
    SceneObject& deep = scene.createObject("Deep", &hidden);
    void SetUp() override {
        visible.setTag("Coin");
        deep.setTag("Coin");
        // Only Hidden is switched off; Deep drops out of the scene look-ups because of its parent,
        // and comes back when Hidden does.
        hidden.setActive(false);
        visible.addComponent<Marker>();
        deep.addComponent<SpecialMarker>();
    }
};

TEST_F(Lookups, SceneLookUpsSeeActiveObjectsOnly) {
    EXPECT_EQ(scene.find("Visible"), &visible);
    EXPECT_EQ(scene.find("Deep"), nullptr);
    EXPECT_EQ(scene.findAllWithTag("Coin"), std::vector<SceneObject*>{&visible});
    EXPECT_EQ(scene.findComponents<Marker>().size(), 1u);
    hidden.setActive(true);
    EXPECT_EQ(scene.findAllWithTag("Coin").size(), 2u);
    EXPECT_EQ(scene.findComponents<Marker>().size(), 2u) << "subclasses count";
}

TEST_F(Lookups, ChildLookUpsSeeInactiveChildren) {
    // Children are numbered from 0 in the order they were made, so Hidden is 1, and an index past
    // the end gives null.
    EXPECT_EQ(root.child(1), &hidden);
    EXPECT_EQ(root.child(2), nullptr);
    // A path given to findChild starts below the object it is called on, whereas findByPath starts
    // with the name of the root.
    EXPECT_EQ(root.findChild("Hidden/Deep"), &deep);
    EXPECT_EQ(root.findChild("Nothing"), nullptr);
    EXPECT_EQ(scene.findByPath("Root/Hidden/Deep"), &deep);
    EXPECT_EQ(deep.path(), "Root/Hidden/Deep");
    // The argument says whether inactive objects are searched too; the only SpecialMarker sits on
    // one.
    EXPECT_NE(root.getComponentInChildren<SpecialMarker>(true), nullptr);
    EXPECT_EQ(root.getComponentInChildren<SpecialMarker>(false), nullptr);
}

TEST_F(Lookups, CannotParentAnObjectUnderItsOwnDescendant) {
    LogCapture log;
    // This would close a loop in the tree, so the call is refused with a log message and the root
    // stays without a parent.
    root.setParent(&deep);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_TRUE(log.contains("descendant"));
}

namespace {
struct Tally {
    int count = 0;
};
// Has no default constructor, unlike Tally, so owned must hand it the engine; the stored pointer
// shows which engine that was.
struct EngineNote {
    explicit EngineNote(Engine& made) : engine(&made) {}
    Engine* engine;
};
}  // namespace

TEST(OwnedObjects, EachEngineKeepsOneOfEachTypeFoundAgainOnEveryLookUp) {
    Engine first;
    Engine second;
    // The first call makes the object; the later ones must return that same object with the 3
    // still in it.
    first.owned<Tally>().count = 3;
    EXPECT_EQ(&first.owned<Tally>(), &first.owned<Tally>());
    EXPECT_EQ(first.owned<Tally>().count, 3);
    EXPECT_EQ(second.owned<Tally>().count, 0) << "another engine has its own";
    EXPECT_NE(&first.owned<Tally>(), &second.owned<Tally>());
    EXPECT_EQ(first.owned<EngineNote>().engine, &first) << "made with the engine that owns it";
    EXPECT_EQ(second.owned<EngineNote>().engine, &second);
    EXPECT_EQ(&first.owned<EngineNote>(), &first.owned<EngineNote>());
}
