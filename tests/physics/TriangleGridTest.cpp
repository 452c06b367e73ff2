#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <vector>

#include "engine/physics/GriddedMeshShape.h"
#include "engine/physics/MeshTreeCache.h"
#include "engine/physics/TunnelGuard.h"
#include "tests/prefs/ScratchDirectory.h"

namespace engine::test {
namespace {

// Bumpy ground of 1 m squares (split along alternating diagonals) with a wall along one side, so rays
// meet shared edges, corners, steep faces and cell borders (cells are 2 m).
std::unique_ptr<btTriangleMesh> bumpyTriangles() {
    auto mesh = std::make_unique<btTriangleMesh>();
    auto height = [](int x, int z) { return (x + z) % 3 == 0 ? 0.0f : 0.25f * static_cast<float>((x * 7 + z * 3) % 5); };
    for (int x = -10; x < 10; ++x)
        for (int z = -10; z < 10; ++z) {
            const btVector3 a(x, height(x, z), z), b(x + 1, height(x + 1, z), z);
            const btVector3 c(x + 1, height(x + 1, z + 1), z + 1), d(x, height(x, z + 1), z + 1);
            if ((x + z) % 2 == 0) {
                mesh->addTriangle(a, b, c);
                mesh->addTriangle(a, c, d);
            } else {
                mesh->addTriangle(a, b, d);
                mesh->addTriangle(b, c, d);
            }
        }
    mesh->addTriangle({-10, 0, 10}, {10, 0, 10}, {10, 3, 10});
    mesh->addTriangle({-10, 0, 10}, {10, 3, 10}, {-10, 3, 10});
    return mesh;
}

std::unique_ptr<GriddedMeshShape> bumpyGround() { return std::make_unique<GriddedMeshShape>(bumpyTriangles()); }

struct Found {
    btScalar fraction;
    int triangle;
    bool operator==(const Found&) const = default;
};

// What Bullet's own ray walk through the mesh's tree finds first.
std::optional<Found> bulletWalk(const btBvhTriangleMeshShape& shape, const btVector3& from, const btVector3& to) {
    struct Nearest : btCollisionWorld::RayResultCallback {
        std::optional<Found> found;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
            found = Found{r.m_hitFraction, r.m_localShapeInfo->m_triangleIndex};
            return m_closestHitFraction = r.m_hitFraction;
        }
    } nearest;
    btCollisionObject object;
    object.setCollisionShape(const_cast<btBvhTriangleMeshShape*>(&shape));
    btTransform start = btTransform::getIdentity(), end = btTransform::getIdentity();
    start.setOrigin(from);
    end.setOrigin(to);
    btCollisionWorld::rayTestSingle(start, end, &object, &shape, object.getWorldTransform(), nearest);
    return nearest.found;
}

std::optional<Found> gridWalk(const GriddedMeshShape& shape, const btVector3& from, const btVector3& to) {
    const auto hit = shape.grid().nearest(from, to, 1, 0);
    return hit ? std::optional<Found>(Found{hit->fraction, hit->index}) : std::nullopt;
}

struct Ray {
    const char* name;
    btVector3 from, to;
};
void PrintTo(const Ray& r, std::ostream* os) { *os << r.name; }

class TriangleGridRays : public ::testing::TestWithParam<Ray> {};

TEST_P(TriangleGridRays, FindTheTriangleBulletsTreeWalkFinds) {
    static const auto shape = bumpyGround();
    const Ray& ray = GetParam();
    EXPECT_EQ(gridWalk(*shape, ray.from, ray.to), bulletWalk(*shape, ray.from, ray.to));
}

INSTANTIATE_TEST_SUITE_P(
    Rays, TriangleGridRays,
    ::testing::Values(Ray{"Down", {0.3f, 5, 0.6f}, {0.3f, -5, 0.6f}}, Ray{"DownOnACellCorner", {2, 5, 2}, {2, -5, 2}},
                      Ray{"DownOnASharedEdge", {0.5f, 5, 0.5f}, {0.5f, -5, 0.5f}},
                      Ray{"DownOnACellBorder", {4, 5, 1.3f}, {4, -5, 1.3f}},
                      Ray{"AlongACellBorder", {-9, 0.6f, 4}, {9, 0.4f, 4}},
                      Ray{"LongDiagonal", {-9.5f, 2, -9.5f}, {9.5f, -0.5f, 9.5f}},
                      Ray{"IntoTheWall", {1, 1.5f, 0}, {1.5f, 1.5f, 14}}, Ray{"Upwards", {0.3f, -5, 0.6f}, {0.3f, 5, 0.6f}},
                      Ray{"StartsOutsideTheMesh", {-30, 1, -30}, {5, -1, 5}}, Ray{"MissesAbove", {-9, 4, -9}, {9, 4, 9}},
                      Ray{"MissesBeside", {-20, 1, 0}, {-12, -1, 0}}, Ray{"TooShort", {0.3f, 5, 0.6f}, {0.3f, 3, 0.6f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Many rays of every length and direction, seeded: the grid finds what the walk finds, every time.
TEST(TriangleGrid, AnyRayFindsWhatBulletsTreeWalkFinds) {
    const auto shape = bumpyGround();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-12, 12), up(-1, 4);
    int hits = 0;
    for (int k = 0; k < 3000; ++k) {
        const btVector3 from(across(random), up(random), across(random));
        const btVector3 to = k % 3 == 0 ? btVector3(from.x(), -2, from.z()) : btVector3(across(random), up(random), across(random));
        const auto expected = bulletWalk(*shape, from, to);
        ASSERT_EQ(gridWalk(*shape, from, to), expected) << k;
        hits += expected.has_value();
    }
    EXPECT_GT(hits, 1000) << "the rays meet the mesh often enough to say something";
}

// Bullet's triangle test on every triangle of the mesh, in the tree's order: the nearest hit, and of
// hits at the same distance the first. What the grid finds, without leaving anything out.
std::optional<Found> everyTriangle(const btBvhTriangleMeshShape& shape, const btVector3& from, const btVector3& to) {
    struct Each : btTriangleRaycastCallback {
        Each(const btVector3& f, const btVector3& t) : btTriangleRaycastCallback(f, t) {}
        btScalar reportHit(const btVector3&, btScalar fraction, int, int index) override {
            if (!found || fraction < found->fraction) found = Found{fraction, index};
            return 1;
        }
        std::optional<Found> found;
    } each(from, to);
    const btVector3 margin(1, 1, 1);
    shape.processAllTriangles(&each, shape.getLocalAabbMin() - margin, shape.getLocalAabbMax() + margin);
    return each.found;
}

// Rays passing a hair beside or onto triangle edges and corners, down onto the ground, slanting, and
// along and into the wall, which seen from above is a line: the triangles the grid leaves out for lying
// wholly beside a ray's shadow are never ones Bullet's triangle test would hit.
TEST(TriangleGrid, RaysGrazingEdgesFindWhatEveryTriangleTestedFinds) {
    const auto shape = bumpyGround();
    const float offsets[] = {0, 1e-6f, -1e-6f, 1e-4f, -1e-4f, 1e-3f, -1e-3f, 3e-3f, -3e-3f, 0.02f, -0.02f};
    int hits = 0;
    for (int x = -3; x < 3; ++x)
        for (int z = -3; z < 3; ++z)
            for (float d : offsets) {
                const float fx = static_cast<float>(x), fz = static_cast<float>(z);
                // Beside an edge along x, one along z, the diagonal and a corner.
                for (const btVector3 at : {btVector3(fx + 0.5f, 0, fz + d), btVector3(fx + d, 0, fz + 0.5f),
                                           btVector3(fx + 0.5f + d, 0, fz + 0.5f - d), btVector3(fx + d, 0, fz - d)})
                    for (const btVector3 lean : {btVector3(0, 0, 0), btVector3(0.3f, 0, -0.2f)}) {
                        const btVector3 from = at + btVector3(0, 2, 0), to = at + lean + btVector3(0, -1, 0);
                        const auto expected = everyTriangle(*shape, from, to);
                        ASSERT_EQ(gridWalk(*shape, from, to), expected) << x << " " << z << " " << d;
                        hits += expected.has_value();
                    }
            }
    for (float d : offsets) {
        const btVector3 beside[][2] = {{{-9, 1, 10 + d}, {9, 2, 10 + d}},          // along the wall's face
                                       {{2, 1.5f, 9}, {2.0001f, 1.5f, 10 + d}},      // square into it
                                       {{-10 + d, 1, 12}, {-10 + d, 1, 8}},          // through its end
                                       {{3, 3 + d, 9.99f}, {3.5f, 3 + d, 10.01f}}};  // along its top
        for (const auto& ray : beside) ASSERT_EQ(gridWalk(*shape, ray[0], ray[1]), everyTriangle(*shape, ray[0], ray[1])) << d;
    }
    EXPECT_GT(hits, 1000) << "most rays meet the ground";
}

// A seeded sphere sweep near `object` (within `reach` of its origin across, between `lowest` and
// `highest` up), and whether Bullet's own sweep hits the object along it.
struct SeededSweep {
    btVector3 from, to;
    btScalar radius;
    bool bulletHits;
};
SeededSweep seededSweep(std::mt19937& random, float reach, float lowest, float highest, const btCollisionObject& object) {
    std::uniform_real_distribution<float> across(-reach, reach), up(lowest, highest), step(-1.5f, 1.5f), size(0.05f, 0.5f);
    SeededSweep s;
    s.from = btVector3(across(random), up(random), across(random));
    s.to = s.from + btVector3(step(random), step(random) * 0.5f, step(random));
    s.radius = size(random);
    btSphereShape sphere(s.radius);
    btTransform start = btTransform::getIdentity(), end = btTransform::getIdentity();
    start.setOrigin(s.from);
    end.setOrigin(s.to);
    btCollisionWorld::ClosestConvexResultCallback sweep(s.from, s.to);
    btCollisionWorld::objectQuerySingle(&sphere, start, end, const_cast<btCollisionObject*>(&object),
                                        object.getCollisionShape(), object.getWorldTransform(), sweep, 0);
    s.bulletHits = sweep.hasHit();
    return s;
}

// A sphere's sweep that the grid finds clear of the mesh (every triangle near it has the whole sweep
// beyond its plane by more than the sphere and the margins) is one in which Bullet's own sweep through
// the mesh's tree hits nothing: seeded sweeps along, above, into and through the ground and the wall,
// with less to spare than the anti-tunnelling sweep keeps.
TEST(TriangleGrid, SweepsFoundClearHitNothingInBulletsSweep) {
    const auto shape = bumpyGround();
    btCollisionObject ground;
    ground.setCollisionShape(shape.get());
    const btScalar pad = shape->getMargin() + 0.05f;
    std::mt19937 random(3);
    int clear = 0, hits = 0;
    for (int k = 0; k < 3000; ++k) {
        const SeededSweep s = seededSweep(random, 11, -0.5f, 3.5f, ground);
        btVector3 low = s.from, high = s.from;
        low.setMin(s.to);
        high.setMax(s.to);
        const btVector3 grow(s.radius + pad, s.radius + pad, s.radius + pad);
        if (shape->grid().sweepClearOf(low - grow, high + grow, s.from, s.to, s.radius + pad)) {
            ASSERT_FALSE(s.bulletHits) << k;
            ++clear;
        }
        hits += s.bulletHits;
    }
    EXPECT_GT(clear, 300) << "the grid clears sweeps often enough to say something";
    EXPECT_GT(hits, 300) << "and the sweeps hit the mesh often enough";
}

// Likewise for a tilted ground plane: a sweep found clear of it is one Bullet's sweep finds no hit in.
TEST(TunnelGuard, SweepsFoundClearOfAPlaneHitNothingInBulletsSweep) {
    btStaticPlaneShape shape(btVector3(0.1f, 1, -0.2f).normalized(), -0.5f);
    btCollisionObject plane;
    plane.setCollisionShape(&shape);
    plane.setWorldTransform(btTransform(btQuaternion(btVector3(1, 0, 0), 0.05f), btVector3(3, 0.2f, -2)));
    std::mt19937 random(9);
    int clear = 0, hits = 0;
    for (int k = 0; k < 3000; ++k) {
        const SeededSweep s = seededSweep(random, 20, -1, 1.5f, plane);
        if (TunnelGuard::clearOfPlane(plane, s.from, s.to, s.radius)) {
            ASSERT_FALSE(s.bulletHits) << k;
            ++clear;
        }
        hits += s.bulletHits;
    }
    EXPECT_GT(clear, 300) << "sweeps clear of the plane often enough to say something";
    EXPECT_GT(hits, 300) << "and sweeps that hit it";
}

// The contact points a box at `pose` makes with `mesh`, as Bullet's narrow phase finds them.
struct Point {
    btVector3 onMesh;
    btScalar distance;
    int triangle;
    bool operator==(const Point& o) const { return onMesh == o.onMesh && distance == o.distance && triangle == o.triangle; }
};
std::vector<Point> contacts(btCollisionShape& mesh, const btTransform& pose) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    btCollisionObject ground, box;
    ground.setCollisionShape(&mesh);
    btBoxShape boxShape(btVector3(1.0f, 0.4f, 2.2f));
    box.setCollisionShape(&boxShape);
    box.setWorldTransform(pose);
    struct Gather : btCollisionWorld::ContactResultCallback {
        std::vector<Point> points;
        btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper*, int, int indexB) override {
            const bool meshFirst = a->getCollisionObject()->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
            points.push_back({meshFirst ? p.getPositionWorldOnA() : p.getPositionWorldOnB(), p.getDistance(),
                              meshFirst ? indexA : indexB});
            return 0;
        }
    } gather;
    world.contactPairTest(&box, &ground, gather);
    return gather.points;
}

btTransform pose(btScalar x, btScalar y, btScalar z, btScalar yaw, btScalar pitch, btScalar roll) {
    btQuaternion q;
    q.setEuler(yaw, pitch, roll);
    return btTransform(q, btVector3(x, y, z));
}

// A box touching the mesh through the grid meets the triangles, in the order, that Bullet's own walk
// of the mesh's tree hands it, so its contacts are the very same: resting, tilted, sunk, against the
// wall, barely out of reach, and at many seeded poses.
TEST(TriangleGrid, BoxesTouchingTheMeshMakeTheContactsOfBulletsTreeWalk) {
    const auto gridded = bumpyGround();
    const auto plainTriangles = bumpyTriangles();
    btBvhTriangleMeshShape plain(plainTriangles.get(), true);
    std::vector<btTransform> poses = {pose(0.3f, 0.45f, 0.6f, 0, 0, 0),     pose(2, 0.9f, -3, 0.7f, 0.2f, 0.1f),
                                      pose(-4, 0.2f, 5, 1.2f, -0.3f, 0.4f), pose(3, 1.5f, 8.5f, 0.1f, 0, 0.5f),
                                      pose(0, 1.8f, 0, 0, 0, 0),           pose(9.5f, 0.5f, -9.5f, 0.8f, 0, 0),
                                      pose(-30, 0.5f, 0, 0, 0, 0)};
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-11, 11), up(0, 2.5f), angle(-0.6f, 0.6f);
    for (int k = 0; k < 300; ++k)
        poses.push_back(pose(across(random), up(random), across(random), 3 * angle(random), angle(random), angle(random)));
    int touching = 0;
    for (std::size_t k = 0; k < poses.size(); ++k) {
        const auto expected = contacts(plain, poses[k]);
        ASSERT_EQ(contacts(*gridded, poses[k]), expected) << "pose " << k;
        touching += !expected.empty();
    }
    EXPECT_GT(touching, 100) << "the boxes touch the mesh often enough to say something";
}

// Seeded rays through a mesh's tree (not its grid) find what they find through a freshly built tree.
void expectRaysAsThroughABuiltTree(const btBvhTriangleMeshShape& shape) {
    const auto plainTriangles = bumpyTriangles();
    const btBvhTriangleMeshShape built(plainTriangles.get(), true);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-12, 12), up(-1, 4);
    for (int k = 0; k < 500; ++k) {
        const btVector3 from(across(random), up(random), across(random));
        const btVector3 to(across(random), k % 2 ? -2 : up(random), across(random));
        ASSERT_EQ(bulletWalk(shape, from, to), bulletWalk(built, from, to)) << k;
    }
}

// The first shape builds its tree and stores it; the next reads it back and walks it alike.
TEST(MeshTreeCache, ATreeReadBackWalksAsTheTreeBuilt) {
    const MeshTreeCache cache(laneway::testing::scratchDirectory());
    const GriddedMeshShape first(bumpyTriangles(), &cache);
    const auto triangles = bumpyTriangles();
    ASSERT_TRUE(std::filesystem::exists(cache.fileFor(MeshTreeCache::keyOf(*triangles))));
    ASSERT_NE(cache.read(MeshTreeCache::keyOf(*triangles)), nullptr);
    const GriddedMeshShape second(bumpyTriangles(), &cache);
    expectRaysAsThroughABuiltTree(second);
    auto other = bumpyTriangles();
    other->addTriangle({20, 0, 20}, {21, 0, 20}, {20, 0, 21});
    EXPECT_NE(MeshTreeCache::keyOf(*other), MeshTreeCache::keyOf(*triangles)) << "another mesh, another file";
}

struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

void overwrite(const std::filesystem::path& file, std::streamoff at, char byte) {
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(at);
    f.put(byte);
}

class DamagedMeshTree : public ::testing::TestWithParam<Damage> {};

// A damaged file is not used: it is removed, the tree is built again and stored again.
TEST_P(DamagedMeshTree, IsRemovedAndTheTreeBuiltAgain) {
    const MeshTreeCache cache(laneway::testing::scratchDirectory());
    const auto triangles = bumpyTriangles();
    const std::uint64_t key = MeshTreeCache::keyOf(*triangles);
    { const GriddedMeshShape stored(bumpyTriangles(), &cache); }
    GetParam().apply(cache.fileFor(key));
    EXPECT_EQ(cache.read(key), nullptr);
    EXPECT_FALSE(std::filesystem::exists(cache.fileFor(key)));
    const GriddedMeshShape rebuilt(bumpyTriangles(), &cache);
    expectRaysAsThroughABuiltTree(rebuilt);
    EXPECT_NE(cache.read(key), nullptr) << "stored again";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedMeshTree,
    ::testing::Values(
        Damage{"Truncated", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }},
        Damage{"Empty", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }},
        Damage{"ATreeByteChanged", [](const std::filesystem::path& f) { overwrite(f, 200, 0x5a); }},
        Damage{"NotATreeFile", [](const std::filesystem::path& f) { overwrite(f, 0, 'X'); }},
        Damage{"AnotherMeshsKey", [](const std::filesystem::path& f) { overwrite(f, 17, 0x11); }},
        Damage{"Lengthened", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary | std::ios::app) << "more"; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
