/*
 * Collects the objects whose broadphase bounds overlap a box, then answers nearest-hit rays inside
 * that box from the collected list. The list holds raw object pointers along with bounds and poses
 * as they were at gather time, so gather must run again once objects move or are removed. Rays use
 * the mask, trigger rule and ignored body given to gather.
 */
#include "engine/physics/RayNeighbourhood.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayCollector.h"

namespace engine {

void RayNeighbourhood::gather(PhysicsWorld& world, Vector3 low, Vector3 high, LayerMask mask, QueryTriggers triggers,
                              const Rigidbody* ignore) {
    // Pending collider and body changes must be in the broadphase before it is searched; raycast
    // does no refresh of its own.
    world.refresh();
    candidates_.clear();
    low_ = bullet::toBt(low);
    high_ = bullet::toBt(high);
    mask_ = mask;
    triggers_ = triggers;
    ignore_ = ignore;
    gathered_ = true;
    struct Gather : btDbvt::ICollide {
        Gather(const RayCollector& f, std::vector<Candidate>& o) : filter(f), out(o) {}
        void Process(const btDbvtNode* leaf) override {
            auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
            if (filter.needsCollision(proxy))
                out.push_back({RayTarget(*static_cast<const btCollisionObject*>(proxy->m_clientObject)), proxy->m_aabbMin,
                               proxy->m_aabbMax});
        }
        const RayCollector& filter;
        std::vector<Candidate>& out;
    };
    // Only this collector's needsCollision is used, so its ray from corner to corner is never
    // cast.
    const RayCollector filter(low_, high_, mask, triggers, true, ignore);
    Gather collect(filter, candidates_);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(low_, high_);
    for (btDbvt& set : world.broadphase_->m_sets) set.collideTVNoStackAlloc(set.m_root, bounds, traversal_, collect);
}

std::optional<std::optional<RaycastHit>> RayNeighbourhood::raycast(Vector3 origin, Vector3 direction, float maxDistance) const {
    const auto extent = rayExtent(origin, direction, maxDistance);
    // A degenerate ray is a definite miss: the outer optional is set and the inner one empty. An
    // empty outer optional means the list can't answer.
    if (!extent) return std::optional<RaycastHit>();
    const btVector3 from = bullet::toBt(origin);
    const btVector3 to = bullet::toBt(origin + extent->first * extent->second);
    btVector3 rayLow = from, rayHigh = from;
    rayLow.setMin(to);
    rayHigh.setMax(to);
    const bool inside = rayLow.x() >= low_.x() && rayLow.y() >= low_.y() && rayLow.z() >= low_.z() &&
                        rayHigh.x() <= high_.x() && rayHigh.y() <= high_.y() && rayHigh.z() <= high_.z();
    if (!gathered_ || !inside) return std::nullopt;
    RayCollector collector(from, to, mask_, triggers_, true, ignore_);
    const btVector3 delta = to - from;
    // The delta is not normalized, so box distances come out as fractions of the ray, matching the
    // 0 to 1 range below. With delta.x = 4, a box 1 to 2 ahead spans 0.25 to 0.5. The large value
    // stands in for dividing by zero on an axis the ray doesn't move along.
    const btVector3 inverse(delta.x() != 0 ? 1 / delta.x() : BT_LARGE_FLOAT, delta.y() != 0 ? 1 / delta.y() : BT_LARGE_FLOAT,
                            delta.z() != 0 ? 1 / delta.z() : BT_LARGE_FLOAT);
    const unsigned signs[3] = {inverse.x() < 0, inverse.y() < 0, inverse.z() < 0};
    for (const Candidate& c : candidates_) {
        btVector3 bounds[2] = {c.low, c.high};
        btScalar lambda = 1;
        if (btRayAabb2(from, inverse, signs, bounds, lambda, 0, 1)) collector.castAgainst(c.target);
    }
    return collector.nearest();
}

}  // namespace engine
