#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/GriddedMeshShape.h"

namespace engine::test {
namespace {

// Bumpy ground of 1 m squares (split along alternating diagonals) with a wall along one side, so rays
// meet shared edges, corners, steep faces and cell borders (cells are 2 m).
std::unique_ptr<GriddedMeshShape> bumpyGround() {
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
    return std::make_unique<GriddedMeshShape>(std::move(mesh));
}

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

}  // namespace
}  // namespace engine::test
