/*
 * Turns the raw hits of one ray into RaycastHit values, keeping either the nearest or all of them.
 * Bullet's ray tests and the direct plane and grid tests both end in addSingleResult, which
 * filters by collider and records the hit. The closest hit fraction steers the search: it shrinks
 * as nearer hits arrive in nearest mode and stays put when all are wanted.
 */
#include "engine/physics/RayCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleGrid.h"
#include "engine/physics/PhysicsProxy.h"

namespace engine {
namespace {
const PhysicsProxy* proxyOf(const btCollisionObject* object) {
    return static_cast<const PhysicsProxy*>(object->getUserPointer());
}
}  // namespace

bool RayCollector::accepts(const Collider& collider) const {
    return mask_.contains(collider.object().layer()) && (triggers_ == QueryTriggers::Hit || !collider.isTrigger);
}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const PhysicsProxy* p = proxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // An object without a proxy can't be traced to a collider, so it is skipped, as is the whole
    // ignored body.
    if (!p || (ignore_ && p->body == ignore_)) return false;
    // A compound's colliders are checked one by one as they are hit.
    return !p->collider || accepts(*p->collider);
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const PhysicsProxy* p = proxyOf(result.m_collisionObject);
    const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = p ? p->colliderAt(part) : nullptr;
    if (!collider || !accepts(*collider)) return m_closestHitFraction;
    // A first hit may lie exactly at the current limit. After that a tie loses: a second hit at
    // 0.4 leaves the earlier one in place.
    if (nearestOnly_ && nearest_ && result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;

    const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                : result.m_collisionObject->getWorldTransform().getBasis() *
                                                      result.m_hitNormalLocal;
    const RaycastHit hit{bullet::fromBt(from_.lerp(to_, result.m_hitFraction)), normalized(bullet::fromBt(normal)),
                         result.m_hitFraction * (to_ - from_).length(), collider, collider->attachedRigidbody()};
    m_collisionObject = result.m_collisionObject;
    // Returning the unchanged fraction keeps Bullet from shortening the ray, so farther hits still
    // arrive.
    if (!nearestOnly_) {
        all_.push_back(hit);
        return m_closestHitFraction;
    }
    nearest_ = hit;
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
}

std::vector<RaycastHit>& RayCollector::all() {
    std::sort(all_.begin(), all_.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return all_;
}

// The grid yields only one triangle, so a ray that wants all hits takes the general shape path
// even on a gridded mesh.
void RayCollector::castAgainst(const RayTarget& target) {
    if (target.isPlane)
        castAgainstPlane(*target.object, target.plane);
    else if (target.grid && nearestOnly_)
        castAgainstGrid(*target.object, *target.grid, target.toMesh);
    else
        castAgainstShape(*target.object);
}

void RayCollector::castAgainstShape(const btCollisionObject& object) {
    btTransform from = btTransform::getIdentity();
    btTransform to = btTransform::getIdentity();
    from.setOrigin(from_);
    to.setOrigin(to_);
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&object), object.getCollisionShape(),
                                    object.getWorldTransform(), *this);
}

// The nearest triangle answers as Bullet's ray walk through the mesh's tree would, in mesh space.
void RayCollector::castAgainstGrid(const btCollisionObject& object, const TriangleGrid& grid, const btTransform& toMesh) {
    const btTransform& pose = object.getWorldTransform();
    // Moving both ends into mesh space keeps fractions along the ray the same, so the closest
    // fraction so far can bound the search and only the normal must be rotated back to world
    // space.
    const auto hit = grid.nearest(toMesh * from_, toMesh * to_, m_closestHitFraction, m_flags);
    if (!hit) return;
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = hit->part;
    info.m_triangleIndex = hit->index;
    btCollisionWorld::LocalRayResult result(&object, &info, pose.getBasis() * hit->normal, hit->fraction);
    addSingleResult(result, true);
}

// A plane answers directly, from its front side, instead of through Bullet's triangle walk.
void RayCollector::castAgainstPlane(const btCollisionObject& object, const WorldPlane& plane) {
    const btVector3& normal = plane.normal;
    const btScalar offset = plane.offset;
    const btScalar above = normal.dot(from_) - offset;
    const btScalar below = normal.dot(to_) - offset;
    // A start behind the plane or an end in front of it misses. Past those tests, equal distances
    // mean both are 0, a ray lying in the plane, which would divide by zero below. From 2 above to
    // 6 below, the hit is at 2 / 8 = 0.25.
    if (above < 0 || below > 0 || above == below) return;
    btCollisionWorld::LocalRayResult result(&object, nullptr, normal, above / (above - below));
    if (result.m_hitFraction < m_closestHitFraction || !nearestOnly_) addSingleResult(result, true);
}

}  // namespace engine
