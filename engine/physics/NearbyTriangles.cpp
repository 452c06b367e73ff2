/*
 * Casts rays against a triangle mesh using a kept list of the triangles near them. cast moves the
 * ray into the object's space, finds the object's patch and refills it from the mesh when the
 * ray's box leaves the patch's box. It then runs Bullet's triangle test on the kept triangles
 * whose boxes meet the ray's, and a bridge passes hits to the collector. Patches are keyed by
 * object address and are all dropped when meshesVersion changes.
 */
#include "engine/physics/NearbyTriangles.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/RayCollector.h"

namespace engine {
namespace {
// How far past the region the kept triangles reach: a car moves about a metre a step at speed, so
// one fetch serves several steps.
constexpr btScalar kPatchMargin = 2.5f;

// Reports a triangle hit to the collector as rayTestSingle does: in world space, with the part
// and triangle index.
class TriangleHitBridge : public btTriangleRaycastCallback {
public:
    TriangleHitBridge(const btVector3& from, const btVector3& to, RayCollector& collector, const btCollisionObject& object)
        : btTriangleRaycastCallback(from, to, collector.m_flags), collector_(collector), object_(object) {
        // Starts from the nearest hit the collector already has, so triangles behind a hit on an
        // earlier object are rejected.
        m_hitFraction = collector.m_closestHitFraction;
    }
    btScalar reportHit(const btVector3& normalLocal, btScalar fraction, int part, int index) override {
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = part;
        info.m_triangleIndex = index;
        // The normal is turned into world space here, which is what the true passed to
        // addSingleResult states. The value returned becomes the new hit fraction and limits the
        // triangles tested after this one.
        btCollisionWorld::LocalRayResult result(&object_, &info, object_.getWorldTransform().getBasis() * normalLocal,
                                                fraction);
        return collector_.addSingleResult(result, true);
    }

private:
    RayCollector& collector_;
    const btCollisionObject& object_;
};

// Borders count as inside, so a ray box that just touches the outer box does not cause a refill.
bool inside(const btVector3& low, const btVector3& high, const btVector3& outerLow, const btVector3& outerHigh) {
    return low.x() >= outerLow.x() && low.y() >= outerLow.y() && low.z() >= outerLow.z() && high.x() <= outerHigh.x() &&
           high.y() <= outerHigh.y() && high.z() <= outerHigh.z();
}
}  // namespace

// The reference holds only until another patch is added, because patches_ may then move its
// elements.
NearbyTriangles::Patch& NearbyTriangles::patchOf(const btCollisionObject& object) {
    for (Patch& patch : patches_)
        if (patch.object == &object) {
            if (patch.shape != object.getCollisionShape()) patch = Patch{&object, object.getCollisionShape(), {}, {}, {}};
            return patch;
        }
    // An empty box holds no ray, so the first cast fills it.
    const btVector3 none(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    return patches_.emplace_back(Patch{&object, object.getCollisionShape(), none, -none, {}});
}

void NearbyTriangles::fill(Patch& patch, const btVector3& low, const btVector3& high) {
    struct Keep : btTriangleCallback {
        explicit Keep(std::vector<Triangle>& o) : out(o) {}
        void processTriangle(btVector3* corners, int part, int index) override {
            // The box starts as the first corner alone and grows over the other corners in the
            // loop.
            Triangle t{{corners[0], corners[1], corners[2]}, corners[0], corners[0], part, index};
            btScalar longest = 0;
            for (int k = 0; k < 3; ++k) {
                t.low.setMin(corners[k]);
                t.high.setMax(corners[k]);
                longest = std::max(longest, (corners[k] - corners[(k + 1) % 3]).length());
            }
            // Bullet accepts hits a hair outside an edge, at most about 1e-4 of the longer edges.
            const btScalar slack = btScalar(1e-3) * (1 + longest);
            t.low -= btVector3(slack, slack, slack);
            t.high += btVector3(slack, slack, slack);
            out.push_back(t);
        }
        std::vector<Triangle>& out;
    };
    patch.triangles.clear();
    patch.low = low;
    patch.high = high;
    Keep keep(patch.triangles);
    // The cast relies on the shape type check at the top of cast(), which is the only caller.
    static_cast<const btBvhTriangleMeshShape*>(patch.shape)->processAllTriangles(&keep, low, high);
}

bool NearbyTriangles::cast(RayCollector& collector, const btCollisionObject& object, const btVector3& regionLow,
                           const btVector3& regionHigh, std::uint64_t meshesVersion) {
    if (object.getCollisionShape()->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
    if (meshesVersion != version_) {
        patches_.clear();
        version_ = meshesVersion;
    }
    const btTransform toLocal = object.getWorldTransform().inverse();
    // The transform moves and turns but does not scale, so a hit fraction along the local ray is
    // the same along the world ray.
    const btVector3 from = toLocal * collector.from();
    const btVector3 to = toLocal * collector.to();
    btVector3 rayLow = from, rayHigh = from;
    rayLow.setMin(to);
    rayHigh.setMax(to);
    Patch& patch = patchOf(object);
    if (!inside(rayLow, rayHigh, patch.low, patch.high)) {
        btVector3 low, high;
        btTransformAabb(regionLow, regionHigh, 0, toLocal, low, high);
        // The ray's own box is added in case the given region does not hold all of it; the patch
        // would otherwise miss triangles the ray can reach.
        low.setMin(rayLow);
        high.setMax(rayHigh);
        const btVector3 margin(kPatchMargin, kPatchMargin, kPatchMargin);
        // A region from 0 to 1 on an axis is fetched from -2.5 to 3.5, and later rays within that
        // span reuse the list.
        fill(patch, low - margin, high + margin);
    }
    TriangleHitBridge bridge(from, to, collector, object);
    for (Triangle& t : patch.triangles)
        if (TestAabbAgainstAabb2(rayLow, rayHigh, t.low, t.high)) bridge.processTriangle(t.corners, t.part, t.index);
    return true;
}

}  // namespace engine
