/*
 * Checks that instances of an ObjectTemplate are independent copies whose inner references lead to
 * their own objects. The Rig fixture suits this because its pointers run both down to Arm/Hand and
 * back up to the root. Copying a live object is compared with copying the template, and a failed
 * resource look-up is followed by a good one.
 */
#include <gtest/gtest.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/ResourceStore.h"
#include "tests/content/FixtureComponents.h"

using namespace engine;
using fixture::Pointer;

class Templates : public ::testing::Test {
protected:
    Engine engine;
    AssetCatalog catalog{std::filesystem::path(LANEWAY_TEST_FIXTURES) / "assets"};
    void SetUp() override { catalog.install(engine); }
};

TEST_F(Templates, InstancesAreDeepCopiesWithReferencesPointingIntoTheCopy) {
    auto rig = resources().find<ObjectTemplate>("Rig");
    ASSERT_TRUE(rig);
    Scene& scene = engine.createEmptyScene("Test");
    SceneObject& first = rig->instantiate(scene, {1, 0, 0}, Quaternion::identity());
    SceneObject& second = rig->instantiate(scene);

    EXPECT_EQ(first.name(), "Rig(Clone)");
    auto* pointer = first.getComponent<Pointer>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_FLOAT_EQ(pointer->speed, 2.5f);
    EXPECT_EQ(pointer->target.get(), first.findChild("Arm/Hand"));
    EXPECT_EQ(pointer->peer.get(), first.findChild("Arm")->getComponent<Pointer>());
    // The reference back up the tree must reach this copy's root, not the template's.
    EXPECT_EQ(first.findChild("Arm")->getComponent<Pointer>()->target.get(), &first);
    // Two instances from one template must not share a target.
    EXPECT_NE(second.getComponent<Pointer>()->target.get(), pointer->target.get());
    EXPECT_NEAR(first.findChild("Arm/Hand")->transform().position().y, 1.5f, 1e-5);

    // Any value other than the template's 2.5 would do; it tells a copy of the live object from a
    // copy of the template.
    pointer->speed = 9;
    SceneObject& copyOfCopy = scene.instantiate(first);
    EXPECT_FLOAT_EQ(copyOfCopy.getComponent<Pointer>()->speed, 9) << "copies current values of a live object";
    EXPECT_FLOAT_EQ(rig->root().getComponent<Pointer>()->speed, 2.5f) << "the template is untouched";
}

TEST_F(Templates, AMissingTemplateIsReportedAndTriedAgainNextTime) {
    EXPECT_FALSE(resources().find<ObjectTemplate>("No Such Template"));
    EXPECT_TRUE(resources().find<ObjectTemplate>("Rig"));
}
