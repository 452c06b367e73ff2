#pragma once
// Gathers the hits of one ray through the Bullet world, filtered by layer mask and trigger rule,
// per collider (the colliders of a body's compound may sit on different layers).
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/core/Layers.h"
#include "engine/physics/RayTarget.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;
class TriangleGrid;

// A ray's unit direction and length (at most 100 km), or nothing for a degenerate ray. Inline: every
// sensor ray asks.
inline std::optional<std::pair<Vector3, float>> rayExtent(Vector3 origin, Vector3 direction, float maxDistance) {
    constexpr float kMaxRayDistance = 1e5f;
    const Vector3 unit = normalized(direction);
    if (unit == Vector3{} || !isFinite(origin) || !(maxDistance > 0)) return std::nullopt;
    return std::pair{unit, std::fmin(maxDistance, kMaxRayDistance)};
}

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    // Inline: every wheel and sensor ray makes one.
    RayCollector(const btVector3& from, const btVector3& to, LayerMask mask, QueryTriggers triggers, bool nearestOnly,
                 const Rigidbody* ignore)
        : from_(from), to_(to), mask_(mask), triggers_(triggers), nearestOnly_(nearestOnly), ignore_(ignore) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    // The nearest hit, when only that was asked for.
    const std::optional<RaycastHit>& nearest() const { return nearest_; }
    // Every hit, nearest first, when all were asked for.
    std::vector<RaycastHit>& all();
    // Casts this ray against one object (for many short rays among objects found once).
    void castAgainst(const RayTarget& target);
    const btVector3& from() const { return from_; }
    const btVector3& to() const { return to_; }

private:
    bool accepts(const Collider& collider) const;
    void castAgainstPlane(const btCollisionObject& object, const WorldPlane& plane);
    void castAgainstShape(const btCollisionObject& object);
    void castAgainstGrid(const btCollisionObject& object, const TriangleGrid& grid, const btTransform& toMesh);

    btVector3 from_;
    btVector3 to_;
    LayerMask mask_;
    QueryTriggers triggers_;
    bool nearestOnly_;
    const Rigidbody* ignore_;
    std::optional<RaycastHit> nearest_;
    std::vector<RaycastHit> all_;
};

}  // namespace engine
