#pragma once
// The shape of a MeshCollider: Bullet's triangle mesh shape, owning its triangles, with the grid
// that rays cast by our own queries use instead of walking its tree (built at the first such ray).
// Bodies touching it find their triangles through the grid too. A big mesh's tree is read from the
// mesh tree cache when it is there, and built and stored there when not.
#include <memory>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/MeshTreeCache.h"
#include "engine/physics/TriangleGrid.h"

namespace engine {

class GriddedMeshShape : public btBvhTriangleMeshShape {
public:
    // With the user's mesh tree cache for meshes big enough to be worth it.
    explicit GriddedMeshShape(std::unique_ptr<btTriangleMesh> mesh);
    // With `trees` for any mesh (nullptr: the tree is always built).
    GriddedMeshShape(std::unique_ptr<btTriangleMesh> mesh, const MeshTreeCache* trees);
    ~GriddedMeshShape() override;

    // Asked for by every ray against the mesh: the check that it is built stays inline.
    const TriangleGrid& grid() const { return grid_ ? *grid_ : buildGrid(); }
    // A convex body's contact test is handed the triangles its box meets, in the tree's order, but
    // not those so far from the box that no contact could come of them; other callers walk the tree.
    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin, const btVector3& aabbMax) const override;
    // The shape as one of these, or nullptr: told by a mark, many times cheaper than a dynamic_cast,
    // and inline (every ray against every object asks).
    static const GriddedMeshShape* of(const btCollisionShape& shape) {
        const bool marked = shape.getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE && shape.getUserIndex() == kMark;
        return marked ? static_cast<const GriddedMeshShape*>(&shape) : nullptr;
    }

private:
    static constexpr int kMark = 0x67726964;  // in the shape's user index

    void giveTree(const MeshTreeCache* trees);
    const TriangleGrid& buildGrid() const;

    std::unique_ptr<btTriangleMesh> mesh_;
    std::unique_ptr<MeshTreeCache::StoredTree> storedTree_;  // when the tree came from the cache
    mutable std::unique_ptr<TriangleGrid> grid_;
};

}  // namespace engine
