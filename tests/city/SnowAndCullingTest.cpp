// The snow swap of the play scenes (exact names only, only with snow chosen) and the culling of
// far scenery every 2 s (equal distance counts as far, "Ground" is never switched, the main camera
// of the moment counts when no camera is set).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/environment/ChangeToSnow.h"
#include "game/environment/ObjectOptimization.h"
#include "game/environment/SnowChangeMetryallCityS.h"

namespace {
using engine::SceneObject;
using engine::Vector3;

class SnowTest : public ::testing::Test {
protected:
    SnowTest() { engine::installPreferences(nullptr); }
    ~SnowTest() override { engine::installPreferences(nullptr); }

    // Registers the material under its name, so that a Resource made from that name finds it.
    static void material(const std::string& name) {
        engine::resources().add<engine::Material>(name, std::make_shared<engine::Material>(name));
    }
    // An object with a renderer of `name` and the snow component T, created with "whater" = weather.
    template <class T>
    std::string swapped(std::optional<int> weather, const std::string& name) {
        // Without a value the preference stays unset, which is a different case from a stored 0.
        if (weather) engine::preferences().setInt("whater", *weather);
        material(name);
        SceneObject& o = scene.createObject("Surface");
        // The object is put together while inactive, so the snow component first wakes with the
        // renderer, its material and all twins in place. The name is read back without running a
        // frame, so the swap has to happen during activation.
        o.setActive(false);
        o.addComponent<engine::MeshRenderer>().materials = {engine::Resource<engine::Material>(name)};
        setTwins(o.addComponent<T>());
        o.setActive(true);
        return o.getComponent<engine::MeshRenderer>()->materials[0].name();
    }
    // The two overloads let swapped() fill in whichever component type it was given.
    static void setTwins(ChangeToSnow& c) {
        c.SnowMaterial = twin("Grass"), c.SnowTerrain = twin("Terrain"), c.SnowRoad = twin("Road");
    }
    static void setTwins(SnowChangeMetryallCityS& c) {
        c.Snowfloortexture = twin("floor texture"), c.Snowroadtexture1a = twin("road texture1a");
        c.Snowroadtexture1b = twin("road texture1b"), c.Snowsidewalktexture1 = twin("sidewalk texture1");
        c.Snowsidewalktexture1a = twin("sidewalk texture1a"), c.Snowunderpasstexture = twin("underpass texture");
    }
    // The twin is registered before the handle to it is returned, so the handle has something to
    // find.
    static engine::Resource<engine::Material> twin(const std::string& name) {
        material(name + " Snow");
        return engine::Resource<engine::Material>(name + " Snow");
    }

    engine::Engine engine;
    // Initialised from the engine, so it must stay declared after it.
    engine::Scene& scene = engine.createEmptyScene("Snow");
};

struct SnowCase {
    std::optional<int> weather;
    const char* material;
    const char* result;
};

TEST_F(SnowTest, ChangeToSnowSwapsOnlyExactNamesInSnow) {
    // "Road Wet" and "road" guard against matching by prefix or without regard to case, and "floor
    // texture" belongs to the other component. The values 0, 1, 3 and no value at all must leave
    // the material as it is.
    const SnowCase cases[] = {
        {2, "Grass", "Grass Snow"}, {2, "Terrain", "Terrain Snow"}, {2, "Road", "Road Snow"},
        {2, "Road Wet", "Road Wet"}, {2, "road", "road"},            {2, "floor texture", "floor texture"},
        {0, "Road", "Road"},        {1, "Grass", "Grass"},           {std::nullopt, "Road", "Road"},
        {3, "Road", "Road"},
    };
    for (const auto& c : cases) {
        // Clears the choice of the row before; otherwise the row without a value would run with
        // the 1 left by the "Grass" row.
        engine::installPreferences(nullptr);
        EXPECT_EQ(swapped<ChangeToSnow>(c.weather, c.material), c.result) << c.material << " " << c.weather.value_or(-1);
    }
}

TEST_F(SnowTest, CityStreetSurfacesSwapByTheirOwnNames) {
    // "sidewalk texture" is the beginning of two known names but not one itself, and "Road" is
    // left to ChangeToSnow.
    const SnowCase cases[] = {
        {2, "road texture1a", "road texture1a Snow"},       {2, "road texture1b", "road texture1b Snow"},
        {2, "sidewalk texture1", "sidewalk texture1 Snow"}, {2, "sidewalk texture1a", "sidewalk texture1a Snow"},
        {2, "floor texture", "floor texture Snow"},         {2, "underpass texture", "underpass texture Snow"},
        {2, "sidewalk texture", "sidewalk texture"},        {2, "Road", "Road"},
        {1, "floor texture", "floor texture"},              {0, "road texture1a", "road texture1a"},
    };
    for (const auto& c : cases) {
        engine::installPreferences(nullptr);
        EXPECT_EQ(swapped<SnowChangeMetryallCityS>(c.weather, c.material), c.result) << c.material;
    }
}

TEST_F(SnowTest, NoRendererOrNoMaterialIsLeftAlone) {
    engine::preferences().setInt("whater", 2);
    SceneObject& bare = scene.createObject("Bare");
    // There is no renderer to change here; the check is that adding the component gets through
    // without failing.
    bare.addComponent<ChangeToSnow>();
    SceneObject& empty = scene.createObject("Empty");
    // Inactive until both components are on, so the snow component wakes next to a renderer whose
    // material list is empty.
    empty.setActive(false);
    empty.addComponent<engine::MeshRenderer>();
    empty.addComponent<SnowChangeMetryallCityS>();
    empty.setActive(true);
    EXPECT_TRUE(empty.getComponent<engine::MeshRenderer>()->materials.empty());
}

class CullingTest : public ::testing::Test {
protected:
    SceneObject& child(const char* name, Vector3 at, const char* tag = "") {
        SceneObject& o = scene.createObject(name, &parent);
        o.transform().setPosition(at);
        o.setTag(tag);
        return o;
    }
    SceneObject& camera(const char* name, Vector3 at) {
        SceneObject& o = scene.createObject(name);
        // The tag and the Camera component together make this a candidate for the main camera; the
        // tests choose between two by enabling and disabling the component.
        o.setTag("MainCamera");
        o.transform().setPosition(at);
        o.addComponent<engine::Camera>();
        return o;
    }
    // Call it after making the children: the one frame run here lets the component collect them
    // and start its schedule. That frame also counts towards the first 2 s.
    ObjectOptimization& culling(float distance) {
        auto& c = parent.addComponent<ObjectOptimization>();
        c.optimizationDistance = distance;
        engine.runFrame(0.02f);
        return c;
    }

    engine::Engine engine;
    engine::Scene& scene = engine.createEmptyScene("Culling");
    SceneObject& parent = scene.createObject("Blocks");
};

TEST_F(CullingTest, FarChildrenOffNearOnEqualCountsAsFarGroundUntouched) {
    SceneObject& eye = scene.createObject("Eye");
    SceneObject& near = child("Near", {0, 0, 9.99f});
    SceneObject& edge = child("Edge", {0, 10, 0});
    SceneObject& far = child("Far", {30, 0, 0});
    SceneObject& groundFar = child("Ground Far", {40, 0, 0}, "Ground");
    SceneObject& groundOff = child("Ground Off", {1, 0, 0}, "Ground");
    groundOff.setActive(false);
    auto& c = culling(10);
    // Setting the camera after the first frame is early enough, since the first scheduled pass is
    // still almost 2 s away and the test calls OptimizeObjects itself.
    c.playerCamera = &eye;
    EXPECT_EQ(c.sceneObjects.size(), 5u);
    c.OptimizeObjects();
    // With a limit of 10, 9.99 stays on and exactly 10 goes off.
    EXPECT_TRUE(near.activeSelf());
    EXPECT_FALSE(edge.activeSelf());
    EXPECT_FALSE(far.activeSelf());
    EXPECT_TRUE(groundFar.activeSelf());
    // It is only 1 away yet stays off, so "Ground" objects are not switched on either.
    EXPECT_FALSE(groundOff.activeSelf());
    // From here "Far" is 1 away and "Near" about 31, so the second pass must switch both the
    // opposite way.
    eye.transform().setPosition({30, 0, 1});
    c.OptimizeObjects();
    EXPECT_TRUE(far.activeSelf());
    EXPECT_FALSE(near.activeSelf());
}

TEST_F(CullingTest, RunsEveryTwoSecondsFromTheMainCameraOfTheMoment) {
    SceneObject& west = child("West", {-100, 0, 0});
    SceneObject& east = child("East", {100, 0, 0});
    SceneObject& drivingCamera = camera("Driving Camera", {-100, 0, 5});
    SceneObject& walkingCamera = camera("Walking Camera", {100, 0, 5});
    walkingCamera.getComponent<engine::Camera>()->setEnabled(false);
    culling(50);
    // With the frame inside culling() this makes 91 frames or 1.82 s, just short of the first
    // pass.
    for (int k = 0; k < 90; ++k) engine.runFrame(0.02f);
    EXPECT_TRUE(west.activeSelf() && east.activeSelf()) << "before the first tick";
    // Now 111 frames or 2.22 s have run, so one pass has happened. West is 5 from the driving
    // camera and east about 200, against a limit of 50.
    for (int k = 0; k < 20; ++k) engine.runFrame(0.02f);
    EXPECT_TRUE(west.activeSelf());
    EXPECT_FALSE(east.activeSelf());
    // Only the enabled camera changes and nothing tells the culling, so it has to look up the main
    // camera anew on each pass.
    drivingCamera.getComponent<engine::Camera>()->setEnabled(false);
    walkingCamera.getComponent<engine::Camera>()->setEnabled(true);
    // Another 2 s bring the time to 4.22 s, past the second pass at 4 s.
    for (int k = 0; k < 100; ++k) engine.runFrame(0.02f);
    EXPECT_FALSE(west.activeSelf());
    EXPECT_TRUE(east.activeSelf());
}

TEST_F(CullingTest, WithoutChildrenTheScheduleRunsAndDoesNothing) {
    camera("Camera", {0, 0, 0});
    auto& c = culling(10);
    EXPECT_TRUE(c.isScheduled("OptimizeObjects"));
    // In all 151 frames or 3.02 s, enough for one pass over the empty list; the schedule must
    // survive it.
    for (int k = 0; k < 150; ++k) engine.runFrame(0.02f);
    EXPECT_TRUE(c.sceneObjects.empty());
    EXPECT_TRUE(c.isScheduled("OptimizeObjects"));
}
}  // namespace
