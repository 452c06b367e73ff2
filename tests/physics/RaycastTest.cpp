/*
 * Casts rays into a small fixed scene and checks what they hit, how far away, and which layers,
 * triggers and bodies are left out. SetUp() puts a ground, a trigger gate and a wall in line with
 * kEye, so a level ray along z meets the gate first and then the wall. Some tests ask the world
 * directly; others gather colliders into a RayNeighbourhood first and hold its answers against the
 * world's. The mask cases run one ray through a table of filters.
 */
#include <ostream>
#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RayNeighbourhood.h"

namespace engine::test {
namespace {

constexpr int kCarLayer = 8;
constexpr int kWallLayer = 9;

// A ground at y = 0, a wall box in front of the origin and a trigger before the wall.
class RaycastTest : public PhysicsFixture {
protected:
    void SetUp() override {
        setLayerName(kCarLayer, "Car");
        setLayerName(kWallLayer, "Wall");
        ground();
        // The wall's near face is at z = 10 - 0.5 = 9.5, and the gate's at 5 - 0.1 = 4.9. Both
        // reach from y = 0 to 2, so kEye looks at the middle of their height.
        SceneObject& wall = staticBox("Wall", {0, 1, 10}, {10, 2, 1});
        wall.setLayer(kWallLayer);
        wall.setTag("Obstacle");
        SceneObject& gate = staticBox("Gate", {0, 1, 5}, {10, 2, 0.2f});
        gate.getComponent<BoxCollider>()->isTrigger = true;
    }
    static constexpr Vector3 kEye{0, 1, 0};
};

TEST_F(RaycastTest, NearestHitHasPointNormalDistanceAndCollider) {
    auto hit = world().raycast(kEye, {0, 0, 1}, 100, LayerMask::all(), QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Wall");
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
    EXPECT_EQ(hit->tag(), "Obstacle");
    EXPECT_EQ(hit->layerName(), "Wall");
    EXPECT_EQ(hit->rigidbody, nullptr);
}

// Rays cast among colliders gathered once around a region answer as the world's own ray test does, and
// a ray leaving the region is handed back to the world.
TEST_F(RaycastTest, RaysAmongGatheredCollidersMatchTheWorld) {
    RayNeighbourhood near;
    near.gather(world(), {-3, -1, -1}, {3, 4, 12}, LayerMask::all(), QueryTriggers::Ignore);
    const std::pair<Vector3, Vector3> rays[] = {
        {kEye, {0, 0, 1}}, {kEye, {0, -1, 1}}, {kEye, {1, 0, 0}}, {{2, 2, 1}, {-0.2f, 0.1f, 1}}, {kEye, {0, 1, 0}}};
    // At 2.5 m long the rays stay inside the gathered box. The second one meets the ground after
    // sqrt(2) = 1.41 m; the others end in the air, so misses are compared too.
    for (const auto& [origin, direction] : rays) {
        const auto expected = world().raycast(origin, direction, 2.5f, LayerMask::all(), QueryTriggers::Ignore);
        const auto found = near.raycast(origin, direction, 2.5f);
        // The result is an optional within an optional: the outer one is empty when the ray leaves
        // the region, the inner one when the ray stays inside but hits nothing.
        ASSERT_TRUE(found);
        ASSERT_EQ(found->has_value(), expected.has_value());
        if (!expected) continue;
        EXPECT_EQ(&(*found)->object(), &expected->object());
        EXPECT_FLOAT_EQ((*found)->distance, expected->distance);
    }
    // The wall's face is at 9.5 m, so 9 falls short and 11 hits, and both end before the region's
    // far side at z = 12. The length of 20 below does not.
    for (float length : {9.0f, 11.0f}) {
        const auto expected = world().raycast(kEye, {0, 0, 1}, length, LayerMask::all(), QueryTriggers::Ignore);
        const auto found = near.raycast(kEye, {0, 0, 1}, length);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->has_value(), expected.has_value()) << length;
    }
    EXPECT_FALSE(near.raycast(kEye, {0, 0, 1}, 20)) << "leaves the region";
}

// The rays' own body is left out when the gathering is told to: a car's sensors see past it.
TEST_F(RaycastTest, GatheredRaysPassTheBodyTheyAreToIgnore) {
    Rigidbody& car = dynamicBody("Car", {0, 1, 3});
    car.useGravity = false;
    steps(1);
    for (const Rigidbody* ignore : {static_cast<const Rigidbody*>(nullptr), static_cast<const Rigidbody*>(&car)}) {
        RayNeighbourhood near;
        // The body to ignore is fixed when gathering, not per ray, so each case needs its own
        // gathering.
        near.gather(world(), {-3, -1, -1}, {3, 4, 12}, LayerMask::all(), QueryTriggers::Ignore, ignore);
        const auto found = near.raycast(kEye, {0, 0, 1}, 11);
        ASSERT_TRUE(found && *found);
        EXPECT_EQ((*found)->object().name(), ignore ? "Wall" : "Car");
    }
}

struct MaskCase {
    // Also used as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    LayerMask mask;
    QueryTriggers triggers;
    const char* expected;  // nullptr: no hit
};
// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }


// RaycastTest already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RaycastMaskTest : public RaycastTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RaycastMaskTest, SeesOnlyWhatTheMaskAndTriggerRuleAllow) {
    auto hit = world().raycast(kEye, {0, 0, 1}, 100, GetParam().mask, GetParam().triggers);
    if (!GetParam().expected) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), GetParam().expected);
}

// WallOnly counts triggers, so there the gate is passed over for its layer alone. DefaultOnly
// drops the wall by layer and the gate as a trigger, and the level ray runs parallel to the
// ground, which leaves no hit.
INSTANTIATE_TEST_SUITE_P(
    Masks, RaycastMaskTest,
    ::testing::Values(MaskCase{"Everything", LayerMask::all(), QueryTriggers::Hit, "Gate"},
                      MaskCase{"NoTriggers", LayerMask::all(), QueryTriggers::Ignore, "Wall"},
                      MaskCase{"WallOnly", LayerMask::of(kWallLayer), QueryTriggers::Hit, "Wall"},
                      MaskCase{"DefaultOnly", LayerMask::of(0), QueryTriggers::Ignore, nullptr},
                      MaskCase{"Nothing", LayerMask::none(), QueryTriggers::Hit, nullptr}),
    [](const auto& info) { return info.param.name; });

TEST_F(RaycastTest, StopsAtMaxDistance) {
    EXPECT_FALSE(world().raycast(kEye, {0, 0, 1}, 9, LayerMask::all(), QueryTriggers::Ignore));
    EXPECT_TRUE(world().raycast(kEye, {0, 0, 1}, 10, LayerMask::all(), QueryTriggers::Ignore));
}

TEST_F(RaycastTest, AllHitsComeNearestFirst) {
    auto hits = world().raycastAll({0, 1, -1}, {0, 0, 1});
    // Starting at z = -1, the ray meets the gate at 5.9 m and the wall at 10.5 m. The gate is in
    // the list because this call, with its default arguments, counts triggers.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object().name(), "Gate");
    EXPECT_EQ(hits[1].object().name(), "Wall");
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(RaycastTest, DownwardHitsTheGround) {
    // The direction has length 2, yet the distance must come out as 4 and not 2: it is measured in
    // metres, not in multiples of the direction.
    auto hit = world().raycast({3, 4, 0}, {0, -2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Ground");
    EXPECT_NEAR(hit->distance, 4, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
}

TEST_F(RaycastTest, DegenerateRaysHitNothing) {
    // In turn: a direction that cannot be normalised, a ray of no length, and an origin that is
    // not a number.
    EXPECT_FALSE(world().raycast(kEye, {0, 0, 0}));
    EXPECT_FALSE(world().raycast(kEye, {0, 0, 1}, 0));
    EXPECT_FALSE(world().raycast({NAN, 0, 0}, {0, 0, 1}));
}

TEST_F(RaycastTest, BodyCollidersAreSeenOnTheirOwnLayers) {
    SceneObject& car = scene.createObject("Car");
    car.transform().setPosition({20, 1, 0});
    car.addComponent<Rigidbody>().useGravity = false;
    car.setLayer(kCarLayer);
    SceneObject& body = scene.createObject("Body", &car);
    body.addComponent<BoxCollider>();
    body.setLayer(kCarLayer);
    SceneObject& bumper = scene.createObject("Bumper", &car);
    bumper.transform().setLocalPosition({0, 0, 1});
    bumper.addComponent<BoxCollider>().size = {1, 1, 0.5f};
    bumper.setLayer(kWallLayer);

    // The bumper, from z = 0.75 to 1.25, stands between the ray's start and the body, so the body
    // is found only because the mask skips the bumper. No step has run, so the layers set above
    // must already count.
    auto hit = world().raycast({20, 1, 5}, {0, 0, -1}, 10, LayerMask::of(kCarLayer));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Body");
    // A hit on a child's collider reports the Rigidbody of the parent.
    EXPECT_EQ(hit->rigidbody, car.getComponent<Rigidbody>());
    hit = world().raycast({20, 1, 5}, {0, 0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Bumper");
    EXPECT_EQ(hit->layerName(), "Wall");
}

TEST_F(RaycastTest, SeesBodiesWhereTheyAreAfterAStep) {
    Rigidbody& ball = dynamicBody<SphereCollider>("Ball", {-20, 5, 0});
    ball.useGravity = false;
    ball.setVelocity({0, 0, 50});
    steps(5);
    // Five steps at 50 m/s move the ball 5 m. Had the query used the old place, this ray would
    // miss the ball and find the ground 10 m down.
    auto hit = world().raycast({-20, 10, ball.transform().position().z}, {0, -1, 0}, 20, LayerMask::all());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Ball");
}

TEST_F(RaycastTest, HitsAStaticMesh) {
    SceneObject& ramp = scene.createObject("Ramp");
    ramp.transform().setPosition({40, 0, 0});
    ramp.addComponent<MeshCollider>().setMesh({{-1, 2, -1}, {1, 2, -1}, {0, 2, 1}}, {0, 1, 2});
    auto hit = world().raycast({40, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Ramp");
    // The triangle lies at y = 2 and the ray starts at y = 5. A ray that missed it would go on to
    // the ground at 5 m.
    EXPECT_NEAR(hit->distance, 3, 1e-3f);
}

// Rays among gathered colliders cast into a turned and moved mesh and plane from their poses worked
// out once a gathering: they answer exactly as the world's own ray test does.
TEST_F(RaycastTest, GatheredRaysIntoAPosedMeshAndPlaneMatchTheWorldExactly) {
    SceneObject& ramp = scene.createObject("Ramp");
    ramp.transform().setPositionAndRotation({40, 0.5f, 3}, Quaternion::euler(10, 35, 5));
    ramp.addComponent<MeshCollider>().setMesh({{-2, 1, -2}, {2, 1.5f, -2}, {2, 2, 2}, {-2, 1.2f, 2}}, {0, 1, 2, 0, 2, 3});
    SceneObject& slope = scene.createObject("Slope");
    slope.transform().setPositionAndRotation({40, 0.7f, 3}, Quaternion::euler(5, 0, 25));
    slope.addComponent<GroundPlaneCollider>();
    RayNeighbourhood near;
    near.gather(world(), {36, -1, -1}, {44, 6, 7}, LayerMask::all(), QueryTriggers::Ignore);
    const std::pair<Vector3, Vector3> rays[] = {{{40, 5, 3}, {0, -1, 0}},     {{39.3f, 5, 2.1f}, {0.1f, -1, 0.2f}},
                                                {{41.5f, 4, 4}, {-0.3f, -1, -0.1f}}, {{37, 2.5f, 3}, {1, -0.2f, 0}},
                                                {{43.9f, 5, 6.9f}, {0, -1, 0}}};
    int meshHits = 0, planeHits = 0;
    for (const auto& [origin, direction] : rays) {
        const auto expected = world().raycast(origin, direction, 5, LayerMask::all(), QueryTriggers::Ignore);
        const auto found = near.raycast(origin, direction, 5);
        ASSERT_TRUE(found);
        ASSERT_EQ(found->has_value(), expected.has_value());
        if (!expected) continue;
        EXPECT_EQ((*found)->object().name(), expected->object().name());
        // Compared for equality, without a tolerance, so both paths must round alike. Reordering
        // the arithmetic in one of them can fail this test.
        EXPECT_EQ((*found)->distance, expected->distance);
        EXPECT_EQ((*found)->point, expected->point);
        EXPECT_EQ((*found)->normal, expected->normal);
        meshHits += expected->object().name() == "Ramp";
        planeHits += expected->object().name() == "Slope";
    }
    // Guards against a comparison of nothing but misses. A hit on the ground from SetUp() would be
    // compared as well but counts for neither total.
    EXPECT_GE(meshHits, 2) << "the rays reach the mesh";
    EXPECT_GE(planeHits, 1) << "and the plane";
}

TEST_F(RaycastTest, BrokenMeshIsReportedAndLeftOut) {
    SceneObject& broken = scene.createObject("Broken");
    // Has to exist before setMesh() is called, or the message would be written with no one
    // listening.
    LogCapture capture;
    broken.addComponent<MeshCollider>().setMesh({{0, 3, 0}, {1, 3, 0}}, {0, 1, 7});
    // The ray passes the height of the vertices, y = 3, and ends at y = 2.5, so the ground cannot
    // supply a hit.
    EXPECT_FALSE(world().raycast({0.2f, 5, 0.1f}, {0, -1, 0}, 2.5f));
    EXPECT_TRUE(capture.contains("index 7 is outside the 2 vertices"));
}

}  // namespace
}  // namespace engine::test
