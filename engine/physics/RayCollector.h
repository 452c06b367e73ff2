#pragma once
// Gathers the hits of one ray through the Bullet world, filtered by layer mask and trigger rule,
// per collider (the colliders of a body's compound may sit on different layers).
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/core/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const btVector3& from, const btVector3& to, LayerMask mask, QueryTriggers triggers, bool nearestOnly,
                 const Rigidbody* ignore);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    // Nearest first when all hits were asked for; at most the nearest one otherwise.
    std::vector<RaycastHit>& hits();

private:
    bool accepts(const Collider& collider) const;

    btVector3 from_;
    btVector3 to_;
    LayerMask mask_;
    QueryTriggers triggers_;
    bool nearestOnly_;
    const Rigidbody* ignore_;
    std::vector<RaycastHit> hits_;
};

}  // namespace engine
