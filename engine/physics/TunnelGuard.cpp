#include "engine/physics/TunnelGuard.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/GriddedMeshShape.h"
#include "engine/physics/WorldPlane.h"

namespace engine {
namespace {
// Beyond its margin, how far from a triangle's box a sweep is taken to miss it for sure.
constexpr btScalar kClearOfMesh = btScalar(0.05);

// Whether a sphere of `radius` swept from `from` to `to`, whose bounds are `low` to `high`, cannot meet
// the mesh `object`: every triangle whose box comes within the mesh's margin and a little of them has
// the whole sweep that far beyond its plane (the mesh's tree would be walked for nothing). A car
// driving along the road sweeps well above its triangles' planes.
bool clearOf(const btCollisionObject& object, const btVector3& low, const btVector3& high, const btVector3& from,
             const btVector3& to, btScalar radius) {
    const GriddedMeshShape* mesh = GriddedMeshShape::of(*object.getCollisionShape());
    if (!mesh) return false;
    const btScalar pad = mesh->getMargin() + kClearOfMesh;
    const btTransform toMesh = object.getWorldTransform().inverse();
    btVector3 meshLow, meshHigh;
    btTransformAabb(low, high, pad, toMesh, meshLow, meshHigh);
    // Bullet's sweep counts a hit a little short of a surface (its tolerances): the planes must lie as
    // much again farther off.
    return mesh->grid().sweepClearOf(meshLow, meshHigh, toMesh * from, toMesh * to, radius + pad + kClearOfMesh);
}
// The nearest solid surface along the sweep, seen by the same pair rules as the simulation.
class SolidSweep : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SolidSweep(const btVector3& from, const btVector3& to, btRigidBody& body, btOverlappingPairCache& pairs)
        : ClosestConvexResultCallback(from, to), body_(body), pairs_(pairs) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == static_cast<const btCollisionObject*>(&body_) || !other->hasContactResponse()) return false;
        const btOverlapFilterCallback* filter = pairs_.getOverlapFilterCallback();
        return !filter || filter->needBroadphaseCollision(proxy, body_.getBroadphaseHandle());
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Leaving a surface is not a hit.
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                          result.m_hitNormalLocal;
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    btRigidBody& body_;
    btOverlappingPairCache& pairs_;
};
}  // namespace

bool TunnelGuard::clearOfPlane(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                               btScalar radius) {
    const WorldPlane plane = WorldPlane::of(object);
    // The sphere, the plane's margin and Bullet's tolerances, with as much again to spare.
    const btScalar reach = radius + object.getCollisionShape()->getMargin() + 2 * kClearOfMesh;
    return plane.normal.dot(from) - plane.offset > reach && plane.normal.dot(to) - plane.offset > reach;
}

void TunnelGuard::guard(btDiscreteDynamicsWorld& world, btDbvtBroadphase& broadphase, btRigidBody& body,
                        const btVector3& centreBefore) {
    const btVector3 centreAfter = body.getCenterOfMassPosition();
    if ((centreAfter - centreBefore).length2() <= body.getCcdSquareMotionThreshold()) return;
    btSphereShape probe(body.getCcdSweptSphereRadius());
    const btQuaternion rotation = body.getWorldTransform().getRotation();
    const btTransform from(rotation, centreBefore), to(rotation, centreAfter);
    SolidSweep sweep(centreBefore, centreAfter, body, *world.getPairCache());
    struct Sweep : btDbvt::ICollide {
        Sweep(const btSphereShape& p, const btTransform& f, const btTransform& t, SolidSweep& s, const btVector3& l,
              const btVector3& h)
            : probe(p), from(f), to(t), sweep(s), low(l), high(h) {}
        void Process(const btDbvtNode* leaf) override {
            auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
            if (sweep.m_closestHitFraction == 0 || !sweep.needsCollision(proxy)) return;
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (clearOf(*object, low, high, from.getOrigin(), to.getOrigin(), probe.getRadius())) return;
            if (object->getCollisionShape()->getShapeType() == STATIC_PLANE_PROXYTYPE &&
                clearOfPlane(*object, from.getOrigin(), to.getOrigin(), probe.getRadius()))
                return;
            btCollisionWorld::objectQuerySingle(&probe, from, to, object, object->getCollisionShape(),
                                                object->getWorldTransform(), sweep, 0);
        }
        const btSphereShape& probe;
        const btTransform& from;
        const btTransform& to;
        SolidSweep& sweep;
        const btVector3& low;
        const btVector3& high;
    };
    const btScalar radius = probe.getRadius();
    btVector3 low = centreBefore, high = centreBefore;
    low.setMin(centreAfter);
    high.setMax(centreAfter);
    low -= btVector3(radius, radius, radius);
    high += btVector3(radius, radius, radius);
    Sweep visit(probe, from, to, sweep, low, high);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(low, high);
    for (btDbvt& set : broadphase.m_sets) set.collideTVNoStackAlloc(set.m_root, bounds, traversal_, visit);
    if (!sweep.hasHit()) return;
    btTransform placed = body.getWorldTransform();
    placed.setOrigin(centreBefore.lerp(centreAfter, sweep.m_closestHitFraction));
    body.setWorldTransform(placed);
    body.setInterpolationWorldTransform(placed);
}

}  // namespace engine
