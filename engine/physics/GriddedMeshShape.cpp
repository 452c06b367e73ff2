#include "engine/physics/GriddedMeshShape.h"

#include <typeinfo>

#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine {
namespace {
// A contact is kept within the manifold's breaking threshold of the surfaces; a triangle is left out
// only when it lies more than twice that, and this, beyond the box that holds the body.
constexpr btScalar kFarEnough = btScalar(0.05);
// Smaller trees build in less time than reading a file takes.
constexpr int kCachedFromTriangles = 4096;
}  // namespace

GriddedMeshShape::GriddedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
    : btBvhTriangleMeshShape(mesh.get(), true, false), mesh_(std::move(mesh)) {
    setUserIndex(kMark);
    giveTree(mesh_->getNumTriangles() >= kCachedFromTriangles ? MeshTreeCache::user() : nullptr);
}

GriddedMeshShape::GriddedMeshShape(std::unique_ptr<btTriangleMesh> mesh, const MeshTreeCache* trees)
    : btBvhTriangleMeshShape(mesh.get(), true, false), mesh_(std::move(mesh)) {
    setUserIndex(kMark);
    giveTree(trees);
}

void GriddedMeshShape::giveTree(const MeshTreeCache* trees) {
    if (!trees) {
        buildOptimizedBvh();
        return;
    }
    const std::uint64_t key = MeshTreeCache::keyOf(*mesh_);
    storedTree_ = trees->read(key);
    if (storedTree_) {
        setOptimizedBvh(storedTree_->tree());
        return;
    }
    buildOptimizedBvh();
    trees->write(key, *getOptimizedBvh());
}

GriddedMeshShape::~GriddedMeshShape() = default;

const TriangleGrid& GriddedMeshShape::buildGrid() const {
    grid_ = std::make_unique<TriangleGrid>(*this);
    return *grid_;
}

void GriddedMeshShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                           const btVector3& aabbMax) const {
    // Told by its exact type, many times cheaper than a dynamic_cast: a body's contact test hands its
    // own callback, never one derived from it.
    auto* contacts = typeid(*callback) == typeid(btConvexTriangleCallback) ? static_cast<btConvexTriangleCallback*>(callback)
                                                                           : nullptr;
    if (!contacts || !contacts->m_manifoldPtr) {
        btBvhTriangleMeshShape::processAllTriangles(callback, aabbMin, aabbMax);
        return;
    }
    const btScalar reach = 2 * contacts->m_manifoldPtr->getContactBreakingThreshold() + kFarEnough;
    grid().forEachNear(aabbMin, aabbMax, reach, *callback);
}

}  // namespace engine
