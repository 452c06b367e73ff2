#include "engine/physics/TunnelGuard.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine {
namespace {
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

void guardAgainstTunnelling(btDiscreteDynamicsWorld& world, btRigidBody& body, const btVector3& centreBefore) {
    const btVector3 centreAfter = body.getCenterOfMassPosition();
    if ((centreAfter - centreBefore).length2() <= body.getCcdSquareMotionThreshold()) return;
    btSphereShape probe(body.getCcdSweptSphereRadius());
    const btQuaternion rotation = body.getWorldTransform().getRotation();
    SolidSweep sweep(centreBefore, centreAfter, body, *world.getPairCache());
    world.convexSweepTest(&probe, btTransform(rotation, centreBefore), btTransform(rotation, centreAfter), sweep);
    if (!sweep.hasHit()) return;
    btTransform placed = body.getWorldTransform();
    placed.setOrigin(centreBefore.lerp(centreAfter, sweep.m_closestHitFraction));
    body.setWorldTransform(placed);
    body.setInterpolationWorldTransform(placed);
}

}  // namespace engine
