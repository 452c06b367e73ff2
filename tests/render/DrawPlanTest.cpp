// What the renderer hands the driver for a view, without GL: meshes in pieces culled piece by piece,
// coarse copies for what is small on screen, fine detail only near, opaque draws near to far.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadows.h"
#include "engine/render/FramePlanner.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSimplifier.h"
#include "engine/render/RenderWorld.h"

namespace engine::test {

namespace {

// A flat ground of 1 m squares, sub-mesh 0 west of x = 0 and sub-mesh 1 east of it.
MeshBuilder ground(float half) {
    MeshBuilder b;
    for (float x = -half; x < half; x += 1)
        for (float z = -half; z < half; z += 1) {
            b.setSubmesh(x < 0 ? 0 : 1);
            b.quad({x, 0, z}, {x, 0, z + 1}, {x + 1, 0, z + 1}, {x + 1, 0, z}, Vector3::up());
        }
    return b;
}

// The vertices a range of indices reaches lie in one run holding nothing else, the run its draw
// names to the driver.
void expectOwnRun(const Mesh& mesh, std::uint32_t first, std::uint32_t count, VertexRange named, std::set<std::uint32_t>& seen) {
    std::uint32_t lo = UINT32_MAX, hi = 0;
    std::set<std::uint32_t> used;
    for (std::uint32_t k = first; k < first + count; ++k) {
        lo = std::min(lo, mesh.indices()[k]);
        hi = std::max(hi, mesh.indices()[k]);
        used.insert(mesh.indices()[k]);
    }
    EXPECT_EQ(used.size(), hi - lo + 1) << "range at " << first << " reaches vertices it does not use";
    EXPECT_EQ(named.lowest, lo) << "range at " << first;
    EXPECT_EQ(named.highest, hi) << "range at " << first;
    for (std::uint32_t v : used) EXPECT_TRUE(seen.insert(v).second) << "vertex " << v << " shared between ranges";
}

}  // namespace

TEST(MeshLayoutTest, EachSubMeshAndEachPieceHasItsOwnRunOfVertices) {
    MeshBuilder b = ground(8);
    // A smooth triangle whose vertices sit in the builder between sub-mesh 0's and 1's.
    b.setSubmesh(0);
    const auto a = b.vertex({-1, 1, -1}, Vector3::up()), c = b.vertex({-1, 1, 1}, Vector3::up()), d = b.vertex({-2, 1, 0}, Vector3::up());
    b.triangle(a, c, d, Vector3::up());
    const auto whole = b.build();
    std::set<std::uint32_t> seen;
    for (const SubMesh& s : whole->submeshes()) expectOwnRun(*whole, s.firstIndex, s.indexCount, s.vertices, seen);

    const auto pieces = b.buildInCells(4);
    ASSERT_EQ(pieces->submeshCount(), 2);
    EXPECT_EQ(pieces->indices().size(), whole->indices().size());
    seen.clear();
    std::uint32_t covered[2] = {0, 0};
    for (const MeshCluster& c : pieces->clusters()) {
        const SubMesh& s = pieces->submeshes()[c.submesh];
        EXPECT_GE(c.firstIndex, s.firstIndex);
        EXPECT_LE(c.firstIndex + c.indexCount, s.firstIndex + s.indexCount);
        // Culling on the piece's box is sound: every triangle of the piece lies within it.
        for (std::uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) {
            const Vector3 p = pieces->vertices()[pieces->indices()[k]].position;
            EXPECT_TRUE(c.bounds.intersects(Bounds{p, {1e-4f, 1e-4f, 1e-4f}})) << "index " << k << " outside its piece";
        }
        covered[c.submesh] += c.indexCount;
        expectOwnRun(*pieces, c.firstIndex, c.indexCount, c.vertices, seen);
    }
    EXPECT_EQ(pieces->clusters().size(), 16u);
    for (int s = 0; s < 2; ++s) EXPECT_EQ(covered[s], pieces->submeshes()[s].indexCount) << "sub-mesh " << s;
}

TEST(MeshLayoutTest, CoarseCopyKeepsSubMeshesAndShapeWithFewerTriangles) {
    MeshBuilder b;
    addSphere(b, {2, 2, 2}, 24, true);
    b.setSubmesh(1);
    b.setTransform(Matrix4::translate({0, 0, 3}));
    addBox(b, {1, 1, 1});
    const auto detailed = b.build();
    const auto coarse = simplifiedMesh(*detailed, 0.5f);
    ASSERT_EQ(coarse->submeshCount(), 2);
    EXPECT_LT(coarse->submeshes()[0].indexCount, detailed->submeshes()[0].indexCount / 2);
    // The box's flat faces keep their own corners: nothing to merge at this size.
    EXPECT_EQ(coarse->submeshes()[1].indexCount, detailed->submeshes()[1].indexCount);
    const Bounds before = detailed->bounds(), after = coarse->bounds();
    EXPECT_NEAR(after.size().x, before.size().x, 0.5f);
    EXPECT_NEAR(after.size().z, before.size().z, 0.5f);
    for (const MeshVertex& v : coarse->vertices()) EXPECT_NEAR(v.normal.length(), 1.0f, 1e-3f);
}

class DrawPlanTest : public testing::Test {
protected:
    DrawPlanTest() {
        SceneObject& eye = scene_.createObject("Camera");
        camera_ = &eye.addComponent<Camera>();
        camera_->farClip = 2000;
    }
    MeshRenderer& renderer(const char* name, std::shared_ptr<Mesh> mesh, Vector3 at) {
        SceneObject& o = scene_.createObject(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<MeshRenderer>();
        r.setMesh(std::move(mesh));
        return r;
    }
    // The camera at the origin looking along +z; the triangles it would hand the driver.
    std::size_t trianglesSeen() {
        planner_.place(renderWorld(scene_));
        const Matrix4 viewProjection = camera_->projectionMatrix(16.0f / 9) * camera_->viewMatrix();
        planner_.queueCamera(*camera_, Frustum(viewProjection), {0, 0, 0}, queue_);
        return queue_.triangleCount();
    }
    // The triangles cast into a shadow map seeing what the camera sees, with texels of that size.
    std::size_t shadowTrianglesCast(float texelWorld = 0) {
        planner_.place(renderWorld(scene_));
        const Matrix4 viewProjection = camera_->projectionMatrix(16.0f / 9) * camera_->viewMatrix();
        planner_.queueShadowCasters(Frustum(viewProjection), {0, 0, 0}, queue_, texelWorld);
        return queue_.triangleCount();
    }

    Engine engine_;
    Scene& scene_ = engine_.createEmptyScene("Plan");
    Camera* camera_ = nullptr;
    FramePlanner planner_;
    DrawQueue queue_;
};

TEST_F(DrawPlanTest, APieceBehindTheCameraIsNotDrawn) {
    const auto pieces = ground(64).buildInCells(16);
    renderer("Ground", pieces, {0, -2, 0});
    const std::size_t all = pieces->indices().size() / 3;
    const std::size_t seen = trianglesSeen();
    EXPECT_GT(seen, 0u);
    EXPECT_LT(seen, all * 2 / 3) << "the half behind the camera was drawn";
}

TEST_F(DrawPlanTest, DetailedMeshesFarAwayDrawFromCoarseCopiesAndFineDetailOnlyNear) {
    MeshBuilder ball;
    addSphere(ball, {2, 2, 2}, 24, true);
    const auto mesh = ball.build();
    const std::size_t full = mesh->indices().size() / 3;
    MeshRenderer& r = renderer("Ball", mesh, {0, 0, 5});
    EXPECT_EQ(trianglesSeen(), full);
    r.transform().setPosition({0, 0, 200});
    const std::size_t far = trianglesSeen();
    EXPECT_GT(far, 0u);
    EXPECT_LT(far, full / 2);

    r.detailDistances = {150};
    EXPECT_EQ(trianglesSeen(), 0u) << "the fine detail beyond its distance was drawn";
    r.transform().setPosition({0, 0, 100});
    EXPECT_GT(trianglesSeen(), 0u);
}

TEST_F(DrawPlanTest, FarShadowCastersCastFromCoarserCopiesAndFineDetailCastsOnlyNear) {
    MeshBuilder ball;
    addSphere(ball, {2, 2, 2}, 24, true);
    MeshRenderer& r = renderer("Ball", ball.build(), {0, 0, 10});
    std::vector<std::size_t> cast;
    for (float z : {10.0f, 25.0f, 60.0f}) {
        r.transform().setPosition({0, 0, z});
        cast.push_back(shadowTrianglesCast());
    }
    EXPECT_GT(cast[0], cast[1]);
    EXPECT_GT(cast[1], cast[2]);
    EXPECT_GT(cast[2], 0u);

    // Within its detail distance the camera draws it, but it is too far to cast.
    r.detailDistances = {150};
    r.transform().setPosition({0, 0, 100});
    EXPECT_GT(trianglesSeen(), 0u);
    EXPECT_EQ(shadowTrianglesCast(), 0u);
    r.transform().setPosition({0, 0, 20});
    EXPECT_GT(shadowTrianglesCast(), 0u);
}

// A near caster only a few texels across (a wheel) casts from a coarse copy: the map cannot show
// its detail. One many texels across keeps it.
TEST_F(DrawPlanTest, NearCastersAFewTexelsAcrossCastFromCoarseCopies) {
    MeshBuilder ball;
    addSphere(ball, {0.6f, 0.6f, 0.6f}, 24, true);
    renderer("Wheel", ball.build(), {0, 0, 5});
    const std::size_t full = shadowTrianglesCast();
    const struct {
        float texelWorld;
        bool coarse;
    } cases[] = {{0.01f, false}, {0.15f, true}, {0.5f, true}};
    for (const auto& c : cases) {
        const std::size_t cast = shadowTrianglesCast(c.texelWorld);
        EXPECT_GT(cast, 0u) << c.texelWorld;
        EXPECT_EQ(cast < full, c.coarse) << c.texelWorld << " m texels";
    }
}

// The sun's map leaves out casters whose shadows cannot fall where the camera sees shadows.
TEST_F(DrawPlanTest, CastersWhoseShadowsFallOutOfSightAreLeftOutOfTheShadowMap) {
    const Vector3 overhead = normalized(Vector3{0, 1, 0.2f}), lowBehind = normalized(Vector3{0, 0.3f, -1});
    const struct {
        const char* what;
        Vector3 at, size, towardsSun;
        bool cast;
    } cases[] = {
        {"ahead", {0, 0, 10}, {2, 2, 2}, overhead, true},
        {"behind the camera", {0, 0, -30}, {2, 2, 2}, overhead, false},
        {"beyond the shadows' reach", {0, 0, 150}, {2, 2, 2}, overhead, false},
        {"a tower behind, its shadow reaching forward", {0, 20, -25}, {8, 40, 8}, lowBehind, true},
        {"off to the side", {-60, 0, 10}, {2, 2, 2}, overhead, false},
    };
    MeshBuilder box;
    addBox(box, {1, 1, 1});
    MeshRenderer& r = renderer("Caster", box.build(), {});
    const Frustum everywhere(Matrix4::orthographic(-500, 500, -500, 500, -500, 500));
    const Frustum view(camera_->projectionMatrix(16.0f / 9) * camera_->viewMatrix());
    for (const auto& c : cases) {
        r.transform().setPosition(c.at);
        r.transform().setLocalScale(c.size);
        planner_.place(renderWorld(scene_));
        const ShadowReceivers receivers{view, c.towardsSun, 60};
        planner_.queueShadowCasters(everywhere, {0, 0, 0}, queue_, 0, &receivers);
        EXPECT_EQ(queue_.triangleCount() > 0, c.cast) << c.what;
    }
}

// Only the ground round a moving car needs the contact shadows' shading.
TEST_F(DrawPlanTest, ContactShadowsReachOnlyTheGroundRoundTheirCar) {
    MeshBuilder box;
    addBox(box, {2, 1, 4});
    renderer("Car", box.build(), {0, 0.6f, 10}).object().addComponent<Rigidbody>().useGravity = false;
    planner_.place(renderWorld(scene_));
    ContactShadows contact;
    contact.gather(scene_, planner_.objects(), {0, 2, 0});
    ASSERT_EQ(contact.shadows().size(), 1u);
    const struct {
        Vector3 centre, size;
        bool reached;
    } cases[] = {
        {{0, 0, 10}, {8, 0.1f, 8}, true},     // the ground under it
        {{2.5f, 0, 12}, {1, 0.1f, 1}, true},  // beside it, within the soft edge
        {{0, 0, 40}, {8, 0.1f, 8}, false},    // down the road
        {{9, 0, 10}, {4, 0.1f, 4}, false},    // across the street
        {{0, 5, 10}, {8, 1, 8}, false},       // a bridge deck over it
    };
    for (const auto& c : cases) EXPECT_EQ(contact.reaches(Bounds{c.centre, c.size * 0.5f}), c.reached) << c.centre.x << "," << c.centre.z;
}

TEST_F(DrawPlanTest, OpaqueDrawsGoNearToFarAndSharedMeshesStillDrawAsOne) {
    for (float z : {40.0f, 10.0f, 25.0f}) {
        MeshBuilder box;
        addBox(box, {1, 1, 1});
        renderer("Box", box.build(), {0, 0, z});
    }
    MeshBuilder shared;
    addBox(shared, {1, 1, 1});
    const auto mesh = shared.build();
    for (float x : {-3.0f, 3.0f}) renderer("Twin", mesh, {x, 0, 30});
    trianglesSeen();
    ASSERT_EQ(queue_.opaque().size(), 5u);
    std::vector<float> order;
    for (const DrawItem& item : queue_.opaque()) order.push_back(item.distance);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(queue_.opaque()[2].mesh, queue_.opaque()[3].mesh) << "the twins were split apart";
}

}  // namespace engine::test
