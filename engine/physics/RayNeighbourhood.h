#pragma once
// Many short rays in one small region (a car's obstacle sensors): the colliders whose bounds touch the
// region are gathered from the broadphase once, and each ray is then cast against those alone, with
// the same answer as PhysicsWorld::raycast for any ray inside the region.
#include <optional>
#include <vector>

#include <LinearMath/btAlignedObjectArray.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Layers.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RayTarget.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
struct btDbvtNode;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class RayNeighbourhood {
public:
    // Gathers around the box from `low` to `high`, against colliders on mask's layers, leaving out
    // the body `ignore` (the rays' own car) when given.
    void gather(PhysicsWorld& world, Vector3 low, Vector3 high, LayerMask mask, QueryTriggers triggers,
                const Rigidbody* ignore = nullptr);
    // The nearest hit along a ray that stays inside the gathered box; nothing when the ray leaves it
    // (the caller then asks the world).
    std::optional<std::optional<RaycastHit>> raycast(Vector3 origin, Vector3 direction, float maxDistance) const;

private:
    struct Candidate {
        RayTarget target;
        btVector3 low, high;
    };
    std::vector<Candidate> candidates_;
    btAlignedObjectArray<const btDbvtNode*> traversal_;
    btVector3 low_, high_;
    LayerMask mask_;
    QueryTriggers triggers_ = QueryTriggers::Hit;
    const Rigidbody* ignore_ = nullptr;
    bool gathered_ = false;
};

}  // namespace engine
