#pragma once
// Many short rays against big triangle meshes (the track under a car's wheels and beside its
// sensors): the triangles of each mesh around the region the rays are in are fetched from the
// mesh's tree once and kept while later rays stay inside that region and a margin, so a ray costs
// a few box checks and Bullet's own triangle test on the triangles near it. The triangles are
// visited in the tree's order, so the nearest hit is the one Bullet's ray walk finds.
#include <cstdint>
#include <vector>

#include <LinearMath/btVector3.h>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class RayCollector;

class NearbyTriangles {
public:
    // Casts the collector's ray against object; region (world space) holds this ray and the rays to
    // come. False when object is not a triangle mesh: the caller then casts as usual. meshesVersion
    // changes whenever the world's standalone colliders do, which drops what was kept.
    bool cast(RayCollector& collector, const btCollisionObject& object, const btVector3& regionLow,
              const btVector3& regionHigh, std::uint64_t meshesVersion);

private:
    struct Triangle {
        btVector3 corners[3];
        btVector3 low, high;  // a little larger than the corners, for Bullet's edge tolerance
        int part, index;
    };
    // One mesh's triangles inside a box of its own space.
    struct Patch {
        const btCollisionObject* object;
        const btCollisionShape* shape;
        btVector3 low, high;
        std::vector<Triangle> triangles;
    };
    Patch& patchOf(const btCollisionObject& object);
    static void fill(Patch& patch, const btVector3& low, const btVector3& high);

    std::vector<Patch> patches_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
