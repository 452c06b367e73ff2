#pragma once
// Continuous collision for fast bodies. Bullet sweeps only convex bodies, and ours are compounds,
// so after each step a fast body sweeps a sphere of about its thickness from where it was to where
// it went; when that passes through a solid surface the body is put back at the surface, where
// the next step's contacts stop it. The sweep tests the objects whose bounds meet the box around
// it, found in the broadphase's trees with a kept traversal stack (Bullet's own sweep walks them
// with a ray against every box grown by the sphere's, several times the cost), leaving out a track
// mesh or a ground plane that the whole sweep stays well clear of.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

class TunnelGuard {
public:
    void guard(btDiscreteDynamicsWorld& world, btDbvtBroadphase& broadphase, btRigidBody& body,
               const btVector3& centreBefore);
    // Whether a sphere of `radius` swept from `from` to `to` stays in front of the plane `object` (a
    // btStaticPlaneShape) all the way, farther off than Bullet's sweep of it could hit.
    static bool clearOfPlane(const btCollisionObject& object, const btVector3& from, const btVector3& to, btScalar radius);

private:
    btAlignedObjectArray<const btDbvtNode*> traversal_;
};

}  // namespace engine
