// The three race tracks as loaded scenes: a closed circuit of the right size, waypoints that cover
// it in order with their trigger and marker, a drivable surface under them, barriers on both sides,
// the grid, and each track's own character (flat and fast, technical, hilly with a jump).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/AssetCatalog.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/content/Generators.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/race/Vel_SceneManager.h"
#include "game/race/Vel_Waypoint.h"
#include "game/race/Vel_WaypointCircuit.h"

namespace {
using engine::Vector3;

// Loads the scene named by the test parameter afresh for each test. A constructor cannot use fatal
// assertions, so the outcome is kept in loaded and each test asserts it before touching the scene.
class TrackTest : public ::testing::TestWithParam<const char*> {
protected:
    TrackTest() {
        // Static, so the catalog is built once and then installed into the new engine of each
        // test.
        static engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
        catalog.install(engine);
        engine::installPreferences(nullptr);
        // The preferences are written before the scene loads, so whatever reads them during
        // loading or the first frame finds these values.
        engine::preferences().setInt("TedadCar", 5);
        engine::preferences().setInt("TedadDor", 3);
        loaded = engine.loadSceneNow(GetParam());
        if (loaded) engine.runFrame(0.02f);
    }
    // The installed preferences outlive the fixture's own members, so they are reset here to keep
    // this test's values from reaching the next one.
    ~TrackTest() override { engine::installPreferences(nullptr); }

    engine::Scene& scene() { return engine.scene(); }
    engine::SceneObject& manager() { return *scene().find("Scene Manager"); }
    Vel_WaypointCircuit& circuit() { return *manager().getComponent<Vel_WaypointCircuit>(); }
    // The ray starts 5 m above the point and is 30 m long, so it reaches 25 m below it. Triggers
    // are ignored because the waypoints' own boxes would otherwise be hit before the road.
    std::optional<engine::RaycastHit> down(Vector3 from) {
        return scene().service<engine::PhysicsWorld>().raycast(from + Vector3{0, 5, 0}, Vector3::down(), 30,
                                                                engine::LayerMask::all(), engine::QueryTriggers::Ignore);
    }
    // Turning of the route, in degrees per kilometre.
    float turning() {
        auto& c = circuit();
        c.GetRoutePosition(0);  // fills Length
        // Adds up the angle between directions 10 m apart. The angles carry no sign, so left and
        // right bends add up instead of cancelling. A route of 2000 m with 700 degrees of bends
        // gives 350 per kilometre.
        float degrees = 0;
        for (float d = 0; d < c.Length; d += 10)
            degrees += engine::angle(c.GetRoutePoint(d).direction, c.GetRoutePoint(d + 10).direction);
        return degrees / (c.Length / 1000);
    }
    std::pair<float, float> heights() {
        // The start values lie far outside any track height, so the first waypoint replaces both.
        float lo = 1e9f, hi = -1e9f;
        for (auto* w : manager().children()) {
            lo = std::min(lo, w->transform().position().y);
            hi = std::max(hi, w->transform().position().y);
        }
        return {lo, hi};
    }

    // Declared before the engine, so it is built first and destroyed last and also captures what
    // the engine logs while starting and shutting down.
    engine::LogCapture quiet;  // the roster's cars are not part of these scenes
    engine::Engine engine;
    bool loaded = false;
};

TEST_P(TrackTest, IsAClosedCircuitOfOneToThreeKilometres) {
    ASSERT_TRUE(loaded) << quiet.text();
    circuit().GetRoutePosition(0);
    EXPECT_GT(circuit().Length, 1000);
    EXPECT_LT(circuit().Length, 3000);
    EXPECT_FALSE(quiet.contains("cannot load"));
}

TEST_P(TrackTest, WaypointsCoverTheRouteInOrderWithTriggerAndMarker) {
    ASSERT_TRUE(loaded);
    const auto& children = manager().children();
    ASSERT_GE(children.size(), 30u);
    // Numbers start at 1 and follow the order of the children, so inserting or moving a waypoint
    // means renumbering the ones after it.
    for (std::size_t k = 0; k < children.size(); ++k) {
        auto* w = children[k];
        auto* waypoint = w->getComponent<Vel_Waypoint>();
        ASSERT_TRUE(waypoint) << w->name();
        EXPECT_EQ(waypoint->waypointNumber, static_cast<int>(k) + 1);
        EXPECT_TRUE(w->getComponent<engine::BoxCollider>() && w->getComponent<engine::BoxCollider>()->isTrigger);
        EXPECT_TRUE(w->getComponent<engine::MeshRenderer>());
        // The remainder leads from the last waypoint back to the first, so the gap that closes the
        // lap is held to the same 40 m limit.
        const Vector3 next = children[(k + 1) % children.size()]->transform().position();
        EXPECT_LT(engine::distance(w->transform().position(), next), 40) << w->name();
    }
    // The last waypoint is the start and finish line, just ahead of the grid.
    const Vector3 finish = children.back()->transform().position();
    const Vector3 pole = manager().getComponent<Vel_SceneManager>()->spawnPoints[0]->transform().position();
    EXPECT_LT(engine::distance(finish, pole), 15);
}

TEST_P(TrackTest, RoadUnderEveryWaypointAndBarriersOnBothSides) {
    ASSERT_TRUE(loaded);
    auto& world = scene().service<engine::PhysicsWorld>();
    for (auto* w : manager().children()) {
        const Vector3 at = w->transform().position();
        auto hit = down(at);
        ASSERT_TRUE(hit) << w->name();
        EXPECT_EQ(hit->tag(), "Ground") << w->name();
        // Waypoints may float above or sink into the road by up to 0.6 m, which leaves room for
        // slopes between them.
        EXPECT_NEAR(hit->point.y, at.y, 0.6f) << w->name();
        // Looks to both sides from half a metre above the waypoint, so a barrier must stand at
        // least that high to be found. Each has to be more than 6 m away, which leaves over 12 m
        // between them.
        for (Vector3 side : {w->transform().right(), -w->transform().right()}) {
            auto wall = world.raycast(at + Vector3{0, 0.5f, 0}, side, 40, engine::LayerMask::all(),
                                      engine::QueryTriggers::Ignore);
            ASSERT_TRUE(wall) << w->name();
            EXPECT_EQ(wall->object().name(), "Barriers") << w->name();
            EXPECT_GT(wall->distance, 6);
        }
    }
}

// A slot counts as facing the first waypoint when the cosine exceeds 0.8, which is within about 37
// degrees. Slots to the side of the grid look at the waypoint at an angle, so an exact match is
// not asked for.
TEST_P(TrackTest, EightGridSlotsOnTheRoadFacingTheFirstWaypoint) {
    ASSERT_TRUE(loaded);
    auto& slots = manager().getComponent<Vel_SceneManager>()->spawnPoints;
    ASSERT_EQ(slots.size(), 8u);
    const Vector3 first = manager().child(0)->transform().position();
    for (auto& slot : slots) {
        ASSERT_TRUE(slot);
        auto hit = down(slot->transform().position());
        ASSERT_TRUE(hit) << slot->name();
        EXPECT_EQ(hit->tag(), "Ground");
        EXPECT_GT(engine::dot(slot->transform().forward(), engine::normalized(first - slot->transform().position())), 0.8f);
    }
    EXPECT_TRUE(scene().find("Ground"));
    EXPECT_EQ(scene().find("Ground")->tag(), "Ground");
}

// The last argument names each instance after its scene, so a failure shows the track and not just
// an index.
INSTANTIATE_TEST_SUITE_P(Tracks, TrackTest, ::testing::Values("Race1", "Race2", "Race3"),
                         [](const auto& info) { return std::string(info.param); });

// A suite of its own, so that this test is instantiated separately from the checks every track
// shares.
class TrackCharacterTest : public TrackTest {};

TEST_P(TrackCharacterTest, EachTrackHasItsOwnCharacter) {
    ASSERT_TRUE(loaded);
    const std::string name = GetParam();
    // Taken from the waypoints alone: hills or scenery beside the road do not count.
    const auto [lo, hi] = heights();
    if (name == "Race1") {
        EXPECT_LT(hi - lo, 0.5f);
        EXPECT_LT(turning(), 350);  // long straights and open bends
    } else if (name == "Race2") {
        EXPECT_LT(hi - lo, 0.5f);
        EXPECT_GT(turning(), 550);  // hairpins and esses
    } else {
        EXPECT_GT(hi - lo, 10);
        ASSERT_TRUE(scene().find("Ramp 1"));
        EXPECT_EQ(scene().find("Ramp 1")->tag(), "Ground");
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackCharacterTest, ::testing::Values("Race1", "Race2", "Race3"),
                         [](const auto& info) { return std::string(info.param); });

// Broken track arguments fail the scene load with the file and the problem named; nothing crashes.
TEST(TrackArgumentsTest, BrokenArgumentsAreContentErrors) {
    // All of these are valid JSON; what is wrong is their content. They cover too few points,
    // wrong types, a ramp at point 9 of a four-point track, a list in place of an object, and
    // sizes too large, too small or fractional.
    const char* broken[] = {
        R"({"controlPoints": [[0, 0, 0], [1, 0, 0]]})",
        R"({"controlPoints": [[0, 0, 0], [100, 0, 0], [100, 0, 100], "here"]})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "roadWidth": "wide"})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "sceneryMaterials": ["One"]})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "groundMaterial": 3})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "ramps": [{"atPoint": 9}]})",
        R"([1, 2])",
        // Sizes beyond their documented ranges: out of memory, hangs, crashes inside Bullet and
        // undefined float-to-int conversions before they were checked.
        R"({"controlPoints": [[0,0,0],[200000,0,0],[200000,0,200000],[0,0,200000]]})",
        R"({"controlPoints": [[0,0,0],[1e20,0,0],[1e20,0,1e20],[0,0,1e20]]})",
        R"({"controlPoints": [[0,0,0],[0,0,0],[100,0,100],[0,0,100]]})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "scenery": {"trees": 10000000}})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "scenery": {"trees": 1e300}})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "scenery": {"seed": -1}})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "scenery": {"rocks": 2.5}})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "roadWidth": 1e300})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "waypointSpacing": 0.001})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "ramps": [{"atPoint": 1e30}]})",
        R"({"controlPoints": [[0,0,0],[100,0,0],[100,0,100],[0,0,100]], "ramps": [{"atPoint": 1, "height": 1e9}]})",
    };
    const engine::Generator* generator = engine::findGenerator("raceTrack");
    ASSERT_TRUE(generator);
    for (const char* arguments : broken) {
        // Each case gets a new engine and scene, so objects left by a generator that stopped
        // halfway cannot influence the next one.
        engine::Engine engine;
        engine::Scene scene(&engine, "Broken");
        scene.setDormant();
        scene.createObject("Scene Manager");
        engine::DocumentBuilder builder(scene, "Broken.json");
        // Parsed outside the try block, so an error thrown by the parser itself cannot pass for
        // the expected rejection.
        const engine::Json json = engine::Json::parse(arguments);
        engine::GeneratorContext context{scene, builder, json, "Broken.json"};
        try {
            (*generator)(context);
            // Reached only when the generator returns normally. It records a failure without
            // ending the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << arguments;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
