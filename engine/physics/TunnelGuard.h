#pragma once
// Continuous collision for fast bodies. Bullet sweeps only convex bodies, and ours are compounds,
// so after each step a fast body sweeps a sphere of about its thickness from where it was to where
// it went; when that passes through a solid surface the body is put back at the surface, where
// the next step's contacts stop it.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

void guardAgainstTunnelling(btDiscreteDynamicsWorld& world, btRigidBody& body, const btVector3& centreBefore);

}  // namespace engine
