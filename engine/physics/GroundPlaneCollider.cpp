/*
 * Registers the component and builds its shape: a Bullet plane through the local origin with
 * normal +Y, whatever the scale.
 */
#include "engine/physics/GroundPlaneCollider.h"

#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

#include "engine/core/FieldCodec.h"

namespace engine {

LANEWAY_COMPONENT(GroundPlaneCollider) { t.inherits<Collider>(); }

std::unique_ptr<btCollisionShape> GroundPlaneCollider::createShape(Vector3) const {
    return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
}

}  // namespace engine
