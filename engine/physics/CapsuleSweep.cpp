/*
 * Answers a character's movement queries by running Bullet's convex sweep, ray and contact tests
 * with callbacks that filter and collect the results. All three callbacks ask CapsuleSweep::blocks
 * which objects count, so a sweep, a ground probe and an overlap test agree on what is solid.
 * CharacterMotor::move builds one per move, first pushes the capsule out of overlaps and then
 * casts its motions.
 */
#include "engine/physics/CapsuleSweep.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsProxy.h"

namespace engine {
namespace {
using bullet::fromBt;
using bullet::toBt;

// Motions shorter than this are not swept.
constexpr float kShortestMotion = 1e-6f;

const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// No rotation: Bullet's capsule lies along Y, so it stays upright whatever the character's own
// rotation.
btTransform at(Vector3 center) { return btTransform(btQuaternion::getIdentity(), toBt(center)); }

class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const CapsuleSweep& sweep, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), sweep_(sweep) {}
    // Replaces Bullet's own group and mask test, so blocks alone decides.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return sweep_.blocks(*objectOf(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Moving away from a surface is not a hit.
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                          result.m_hitNormalLocal;
        // Motion parallel to a surface counts as no hit too: on a floor with normal (0, 1, 0),
        // moving along X gives 0, so a resting capsule is not held by its ground. Returning
        // without the base call leaves the closest hit unchanged.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const CapsuleSweep& sweep_;
};

class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayCallback(const CapsuleSweep& sweep, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), sweep_(sweep) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return sweep_.blocks(*objectOf(proxy)); }

private:
    const CapsuleSweep& sweep_;
};

// The deepest overlap of the capsule, as the move that ends it.
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const CapsuleSweep& sweep, const btCollisionObject& capsule) : sweep_(sweep), capsule_(capsule) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return sweep_.blocks(*objectOf(proxy)); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports penetration as a negative distance. As deepest starts at 0, points that
        // merely touch or are still apart are skipped.
        const float depth = -point.getDistance();
        if (depth <= deepest) return 0;
        deepest = depth;
        // The normal points from the second object towards the first.
        const btVector3 away = a->getCollisionObject() == &capsule_ ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        // Replaced rather than summed: depths of 0.03 and then 0.05 leave a push 0.05 long.
        push = fromBt(away * depth);
        return 0;
    }
    float deepest = 0;
    Vector3 push;

private:
    const CapsuleSweep& sweep_;
    const btCollisionObject& capsule_;
};
}  // namespace

// The height includes both caps, while Bullet wants the part between them: radius 0.3 and height
// 1.8 give 1.2. The world and the collider are held by reference and must outlive the sweep.
CapsuleSweep::CapsuleSweep(btCollisionWorld& world, const Collider& self, float radius, float height)
    : world_(world), self_(self), shape_(radius, std::fmax(0.0f, height - 2 * radius)) {}

bool CapsuleSweep::blocks(const btCollisionObject& object) const {
    const auto* proxy = static_cast<const PhysicsProxy*>(object.getUserPointer());
    // Objects without a proxy are passed through as well.
    if (!proxy || proxy->collider == &self_ || !object.hasContactResponse() || proxy->isTrigger()) return false;
    return layersCollide(self_.object().layer(), proxy->layer());
}

std::optional<CapsuleSweep::Hit> CapsuleSweep::cast(Vector3 center, Vector3 motion) const {
    const float length = motion.length();
    // Too short a motion counts as unobstructed.
    if (length < kShortestMotion) return std::nullopt;
    const btTransform from = at(center);
    const btTransform to = at(center + motion);
    SweepCallback callback(*this, from.getOrigin(), to.getOrigin());
    world_.convexSweepTest(&shape_, from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    // The fraction is relative to the whole motion: 0.25 of a motion 2 long gives a distance of
    // 0.5.
    return Hit{callback.m_closestHitFraction * length, fromBt(callback.m_hitPointWorld),
               normalized(fromBt(callback.m_hitNormalWorld))};
}

// Uses a ray because a capsule resting on an edge reports a slanted normal;
// CharacterMotor::walkable needs the normal of the surface beyond it.
std::optional<CapsuleSweep::Surface> CapsuleSweep::surfaceBelow(Vector3 from, float distance) const {
    const btVector3 start = toBt(from);
    const btVector3 end = toBt(from - Vector3::up() * distance);
    RayCallback callback(*this, start, end);
    world_.rayTest(start, end, callback);
    if (!callback.hasHit()) return std::nullopt;
    return Surface{fromBt(callback.m_hitPointWorld), normalized(fromBt(callback.m_hitNormalWorld))};
}

// Resolves one contact per call. Leaving it may still leave other overlaps, so
// CharacterMotor::outOfOverlaps repeats the query.
Vector3 CapsuleSweep::depenetration(Vector3 center) const {
    // A temporary object for this query, never added to the world.
    btCollisionObject capsule;
    // Bullet's setter takes a non-const pointer, but shape_ is const in this method.
    capsule.setCollisionShape(const_cast<btCapsuleShape*>(&shape_));
    capsule.setWorldTransform(at(center));
    OverlapCallback callback(*this, capsule);
    world_.contactTest(&capsule, callback);
    return callback.push;
}

}  // namespace engine
