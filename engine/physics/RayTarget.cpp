/*
 * Picks the fastest way to cast at an object by its shape: a grid with an inverse pose, or a
 * world-space plane. With neither set, RayCollector falls back to Bullet's own shape test.
 */
#include "engine/physics/RayTarget.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/GriddedMeshShape.h"

namespace engine {

RayTarget::RayTarget(const btCollisionObject& target)
    : object(&target), grid(nullptr), toMesh(btTransform::getIdentity()), isPlane(false), plane{btVector3(0, 0, 0), 0} {
    const btCollisionShape& shape = *target.getCollisionShape();
    const btTransform& pose = target.getWorldTransform();
    if (const GriddedMeshShape* mesh = GriddedMeshShape::of(shape)) {
        grid = &mesh->grid();
        toMesh = pose.inverse();
    } else if (shape.getShapeType() == STATIC_PLANE_PROXYTYPE) {
        isPlane = true;
        plane = WorldPlane::of(target);
    }
}

}  // namespace engine
