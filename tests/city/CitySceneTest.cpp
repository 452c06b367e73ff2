// The generated cities as loaded scenes: the objects, tags and components that the free-drive,
// traffic and weather parts rely on, standing where they should (coins and traffic points on the
// road, the spawn point on a lane, ramps with a take-off trigger), and the generator's arguments.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/content/AssetCatalog.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/content/Generators.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/CityMaterials.h"
#include "game/environment/ChangeToSnow.h"
#include "game/environment/ObjectOptimization.h"
#include "game/environment/SnowChangeMetryallCityS.h"
#include "game/flow/AddCoinChallenge.h"
#include "game/traffic/TargetSystemTraffic.h"

namespace {
using engine::SceneObject;
using engine::Vector3;

// One catalog serves all tests of this file: it is built on the first call and then installed into
// each test's own engine.
engine::AssetCatalog& catalog() {
    static engine::AssetCatalog instance(LANEWAY_ASSET_DIR);
    return instance;
}

class CitySceneTest : public ::testing::TestWithParam<const char*> {
protected:
    CitySceneTest() {
        catalog().install(engine);
        // Preferences are reached through a global function, so they are replaced before and after
        // each test. Otherwise the snow chosen for the waterfront could carry over into the next
        // city.
        engine::installPreferences(nullptr);
    }
    ~CitySceneTest() override { engine::installPreferences(nullptr); }

    // A failed ASSERT leaves only this function, so the caller must check for fatal failures
    // itself. One frame runs before anything is inspected.
    void load(const char* scene) {
        ASSERT_TRUE(engine.loadSceneNow(scene)) << quiet.text();
        engine.runFrame(0.02f);
    }
    SceneObject& at(const char* path) {
        SceneObject* o = engine.scene().findByPath(path);
        EXPECT_TRUE(o) << path;
        return o ? *o : engine.scene().createObject("missing");
    }
    // What lies under a point, ignoring triggers.
    std::optional<engine::RaycastHit> below(Vector3 from) {
        // The ray starts 3 above the point and is 10 long, so it reaches 7 below it. The hit
        // distance includes those 3, which is why callers subtract them: a coin 1 above the road
        // gives 4. Ignoring triggers keeps the coin's or zone's own collider from being hit first.
        return engine.scene().service<engine::PhysicsWorld>().raycast(from + Vector3{0, 3, 0}, Vector3::down(), 10,
                                                                       engine::LayerMask::all(), engine::QueryTriggers::Ignore);
    }
    static bool isTrigger(const SceneObject& o) {
        auto* c = o.getComponent<engine::Collider>();
        return c && c->isTrigger;
    }
    // The tag alone is not enough, since grass and terrain surfaces are tagged "Ground" as well;
    // the object's name must also be one of the three road materials.
    static bool onRoad(const engine::RaycastHit& hit) {
        const std::string& name = hit.object().name();
        return hit.tag() == "Ground" && (name == city_material::kRoad || name == city_material::kRingAndBridge ||
                                         name == city_material::kJunction);
    }

    void surfaces(bool snow);
    void blocks();
    void coins();
    void challengesAndSpawn();
    void trafficPoints();
    void onTownLayer();

    // Declared before the engine, so it is constructed first and destroyed last, and captures
    // messages from the engine's whole life.
    engine::LogCapture quiet;
    engine::Engine engine;
};

void CitySceneTest::surfaces(bool snow) {
    std::set<std::string> materials;
    for (SceneObject* s : at("City/Surfaces").children()) {
        EXPECT_EQ(s->tag(), "Ground") << s->name();
        EXPECT_TRUE(s->getComponent<engine::MeshCollider>()) << s->name();
        auto* r = s->getComponent<engine::MeshRenderer>();
        // Fatal, because the next lines read materials[0]. It ends this helper only; the test goes
        // on with the blocks.
        ASSERT_TRUE(r && r->materials.size() == 1) << s->name();
        // The surface is named after its own material; with snow chosen it shows the snow twin.
        EXPECT_EQ(r->materials[0].name(), snow ? s->name() + " Snow" : s->name());
        materials.insert(s->name());
        const std::string twin = s->name() + " Snow";
        if (auto* c = s->getComponent<ChangeToSnow>()) {
            // It is enough that one field holds this surface's twin, since the component swaps by
            // exact material name and each field belongs to one name.
            EXPECT_TRUE(c->SnowMaterial.name() == twin || c->SnowTerrain.name() == twin || c->SnowRoad.name() == twin) << s->name();
        } else {
            auto* m = s->getComponent<SnowChangeMetryallCityS>();
            // Each surface must carry one of the two snow components, so one without ChangeToSnow
            // has to have this one.
            ASSERT_TRUE(m) << s->name();
            EXPECT_TRUE(m->Snowfloortexture.name() == twin || m->Snowroadtexture1a.name() == twin ||
                        m->Snowroadtexture1b.name() == twin || m->Snowsidewalktexture1.name() == twin ||
                        m->Snowsidewalktexture1a.name() == twin || m->Snowunderpasstexture.name() == twin)
                << s->name();
        }
        EXPECT_TRUE(r->materials[0]) << "material " << r->materials[0].name() << " does not load";
        // The twin is checked in the dry cities too, so a snow material that does not load shows
        // up without loading every city twice.
        EXPECT_TRUE(engine::Resource<engine::Material>(twin)) << twin << " does not load";
    }
    for (const char* name : {"Grass", "Terrain", "Road", "road texture1a", "sidewalk texture1", "sidewalk texture1a", "floor texture"})
        EXPECT_TRUE(materials.count(name)) << name;
    EXPECT_FALSE(quiet.contains("not found")) << quiet.text();
}

void CitySceneTest::blocks() {
    SceneObject& blocks = at("City/Blocks");
    auto* culling = blocks.getComponent<ObjectOptimization>();
    ASSERT_TRUE(culling);
    EXPECT_GE(culling->optimizationDistance, 700);
    // The culling list must cover every block; a block left out would never be switched off.
    EXPECT_EQ(culling->sceneObjects.size(), blocks.children().size());
    EXPECT_GT(blocks.childCount(), 50);
    for (SceneObject* b : blocks.children()) {
        // Culling leaves "Ground" objects alone, so a block with that tag would stay visible at
        // any distance.
        EXPECT_NE(b->tag(), "Ground");
        EXPECT_TRUE(b->getComponent<engine::MeshRenderer>()) << b->name();
    }
}

void CitySceneTest::coins() {
    SceneObject& coins = at("City/Coins");
    EXPECT_GE(coins.childCount(), 100);
    for (SceneObject* c : coins.children()) {
        EXPECT_EQ(c->tag(), "Coin");
        EXPECT_TRUE(isTrigger(*c) && c->getComponent<engine::SphereCollider>()) << c->name();
        EXPECT_TRUE(c->getComponent<engine::MeshRenderer>()) << c->name();
        auto hit = below(c->transform().position());
        ASSERT_TRUE(hit) << c->name();
        EXPECT_TRUE(onRoad(*hit)) << c->name() << " over " << hit->object().name();
        // Coins float 0.7 to 1.3 above the road, a hit distance of 3.7 to 4.3 from the raised
        // start of the ray.
        EXPECT_NEAR(hit->distance - 3, 1.0f, 0.3f) << c->name();
    }
}

void CitySceneTest::challengesAndSpawn() {
    SceneObject& zones = at("City/Coin Zones");
    EXPECT_GE(zones.childCount(), 3);
    for (SceneObject* z : zones.children()) {
        EXPECT_TRUE(isTrigger(*z) && z->getComponent<AddCoinChallenge>()) << z->name();
        // The first call proves that something was hit before the second result is dereferenced.
        EXPECT_TRUE(below(z->transform().position()) && onRoad(*below(z->transform().position()))) << z->name();
    }
    SceneObject& ramps = at("City/Jump Ramps");
    EXPECT_GE(ramps.childCount(), 2);
    for (SceneObject* r : ramps.children()) {
        EXPECT_EQ(r->tag(), "Ground");
        EXPECT_TRUE(r->getComponent<engine::MeshCollider>()) << r->name();
        SceneObject* takeOff = r->findChild("Take-off");
        ASSERT_TRUE(takeOff) << r->name();
        EXPECT_EQ(takeOff->tag(), "ScoreJump");
        EXPECT_TRUE(isTrigger(*takeOff));
        // The ramp rises under its middle, and past it the car lands on the ground.
        auto onRamp = below(r->transform().position() + Vector3{0, 2, 0});
        // The 2 added here and the 3 added by below() start the ray 5 above the ramp's origin, so
        // it comes down on the ramp from above.
        ASSERT_TRUE(onRamp);
        // Compares the object itself, because the road underneath carries the same "Ground" tag.
        EXPECT_EQ(&onRamp->object(), r);
        // Looks 20 units ahead along the ramp's forward axis; the ray finds ground down to 7 below
        // the height of the ramp's origin.
        const Vector3 landing = r->transform().position() + r->transform().forward() * 20;
        auto ground = below(landing);
        ASSERT_TRUE(ground) << r->name();
        EXPECT_EQ(ground->tag(), "Ground");
    }
    SceneObject& spawn = at("City/SpawnPoint");
    auto hit = below(spawn.transform().position());
    ASSERT_TRUE(hit);
    EXPECT_TRUE(onRoad(*hit)) << hit->object().name();
    // The spawn point must lie 0.4 to 0.8 above the road.
    EXPECT_NEAR(hit->distance - 3, 0.6f, 0.2f);
}

void CitySceneTest::trafficPoints() {
    SceneObject& parent = at("City/Traffic Points");
    ASSERT_GT(parent.childCount(), 500);
    for (int k = 0; k < parent.childCount(); ++k) {
        SceneObject* p = parent.child(k);
        ASSERT_EQ(p->tag(), "Target");
        auto* t = p->getComponent<TargetSystemTraffic>();
        ASSERT_TRUE(t && isTrigger(*p)) << p->name();
        ASSERT_TRUE(t->Target1) << p->name();
        // A target has to be another generated point under the same parent, which shows that the
        // reference was resolved within this city.
        EXPECT_EQ(t->Target1->parent(), &parent);
        // The flag and the second target must agree in both directions: no flag without a target
        // and no target without the flag.
        EXPECT_EQ(t->IsDubleTarget, static_cast<bool>(t->Target2)) << p->name();
        EXPECT_FALSE(t->FinishTarget);
        // Only every ninth point gets a raycast, to keep the test short; 501 points still give 56
        // casts along the whole list.
        if (k % 9 == 0) {
            auto hit = below(p->transform().position());
            ASSERT_TRUE(hit) << p->name();
            EXPECT_TRUE(onRoad(*hit)) << p->name() << " over " << hit->object().name();
        }
    }
}

// One load per city (they are big): the waterfront is loaded with snow chosen.
TEST_P(CitySceneTest, ObjectsTagsAndComponentsWhereTheyBelong) {
    const bool snow = std::string(GetParam()) == "CityWaterfront";
    // Must be set before loading, because the surfaces pick their material as they become active.
    // The value 2 is the one that selects snow.
    if (snow) engine::preferences().setInt("whater", 2);
    // Stops the test if loading failed; without the wrapper the helpers would run on a scene that
    // is not there.
    ASSERT_NO_FATAL_FAILURE(load(GetParam()));
    surfaces(snow);
    blocks();
    coins();
    challengesAndSpawn();
    trafficPoints();
    onTownLayer();
}

// Every generated object, so the traffic cars' trigger volumes never meet any of them.
void CitySceneTest::onTownLayer() {
    const std::optional<int> town = engine::layerFromName("Town");
    ASSERT_TRUE(town);
    int off = 0;
    // Walks the tree with an explicit stack, "City" itself included. The order does not matter, as
    // only a count is kept.
    std::vector<SceneObject*> open{&at("City")};
    while (!open.empty()) {
        SceneObject* o = open.back();
        open.pop_back();
        // Adds 1 for each object on another layer, so a wrong layer gives one failure with a total
        // instead of thousands of messages.
        off += o->layer() != *town;
        open.insert(open.end(), o->children().begin(), o->children().end());
    }
    EXPECT_EQ(off, 0);
}

INSTANTIATE_TEST_SUITE_P(Cities, CitySceneTest, ::testing::Values("CityDowntown", "CityWaterfront", "CityHillside"));

// The generator's arguments, straight into an empty scene.
class CityArgumentsTest : public CitySceneTest {
protected:
    // Calls the registered generator directly, with no scene file in between. References are
    // resolved after it returns, once the objects they point at have been made.
    void generate(const engine::Json& arguments) {
        engine::Scene& scene = engine.createEmptyScene("Arguments");
        engine::DocumentBuilder builder(scene, "test.json");
        engine::GeneratorContext context{scene, builder, arguments, "test.json"};
        (*engine::findGenerator("city"))(context);
        builder.resolveReferences();
    }
};

TEST_F(CityArgumentsTest, OutOfRangeArgumentsAreContentErrors) {
    // Each row pairs arguments with text the error must contain, so an author can tell which
    // argument is at fault. The seed 2147483648 is one more than the largest signed 32-bit
    // integer, and a cullDistance of 50 is refused where the test below passes 1200.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "\"style\""},
        {R"({"style": "suburb"})", "suburb"},
        {R"({"style": 3})", "\"style\""},
        {R"({"style": "downtown", "seed": -1})", "\"seed\""},
        {R"({"style": "downtown", "seed": 2.5})", "\"seed\""},
        {R"({"style": "downtown", "seed": 2147483648})", "\"seed\""},
        {R"({"style": "downtown", "size": 2})", "\"size\""},
        {R"({"style": "downtown", "cullDistance": 50})", "\"cullDistance\""},
        {R"({"style": "downtown", "cullDistance": "far"})", "\"cullDistance\""},
        {R"({"style": "downtown", "attach": []})", "\"attach\""},
        {R"({"style": "downtown", "attach": {"Nowhere": []}})", "City/Nowhere"},
        {R"({"style": "downtown", "attach": {"Traffic Points": [{"type": "NoSuchThing"}]}})", "NoSuchThing"},
    };
    for (const auto& [arguments, mentioned] : cases) {
        try {
            generate(engine::Json::parse(arguments));
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << arguments << " was accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(mentioned), std::string::npos) << arguments << ": " << e.what();
        }
    }
}

TEST_F(CityArgumentsTest, AttachAddsAuthoredComponentsAndTheCullingDistanceIsTheScenes) {
    generate(engine::Json::parse(
        R"({"style": "hillside", "seed": 4, "cullDistance": 1200,
            "attach": {"Traffic Points": [{"type": "ObjectOptimization", "optimizationDistance": 55}]}})"));
    auto* added = engine.scene().findByPath("City/Traffic Points")->getComponent<ObjectOptimization>();
    ASSERT_TRUE(added);
    // The values 55 and 1200 differ so that each can be seen to arrive at its own object.
    EXPECT_EQ(added->optimizationDistance, 55);
    EXPECT_EQ(engine.scene().findByPath("City/Blocks")->getComponent<ObjectOptimization>()->optimizationDistance, 1200);
}
}  // namespace
