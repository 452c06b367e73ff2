#pragma once
// A character's upright capsule moved through the Bullet world: the first solid surface along a
// move, the surface straight below a point, and the push that takes the capsule out of what it
// overlaps. Triggers, the character's own collider and layers it does not collide with are passed
// through. Positions are of the capsule's centre.
#include <optional>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

class CapsuleSweep {
public:
    struct Hit {
        float distance = 0;  // how far the capsule can travel before it touches
        Vector3 point;
        Vector3 normal;
    };

    CapsuleSweep(btCollisionWorld& world, const Collider& self, float radius, float height);

    std::optional<Hit> cast(Vector3 center, Vector3 motion) const;
    struct Surface {
        Vector3 point;
        Vector3 normal;
    };
    // The surface a short ray from `from` straight down meets, if any.
    std::optional<Surface> surfaceBelow(Vector3 from, float distance) const;
    // How far to move the capsule at `center` to leave the deepest surface it overlaps (zero if none).
    Vector3 depenetration(Vector3 center) const;

    // Whether the sweep may touch this Bullet object.
    bool blocks(const btCollisionObject& object) const;

private:
    btCollisionWorld& world_;
    const Collider& self_;
    btCapsuleShape shape_;
};

}  // namespace engine
