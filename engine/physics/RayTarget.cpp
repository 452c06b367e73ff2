#include "engine/physics/RayTarget.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

#include "engine/physics/GriddedMeshShape.h"

namespace engine {

RayTarget::RayTarget(const btCollisionObject& target)
    : object(&target), grid(nullptr), toMesh(btTransform::getIdentity()), isPlane(false), planeNormal(0, 0, 0), planeOffset(0) {
    const btCollisionShape& shape = *target.getCollisionShape();
    const btTransform& pose = target.getWorldTransform();
    if (const GriddedMeshShape* mesh = GriddedMeshShape::of(shape)) {
        grid = &mesh->grid();
        toMesh = pose.inverse();
    } else if (shape.getShapeType() == STATIC_PLANE_PROXYTYPE) {
        const auto& plane = static_cast<const btStaticPlaneShape&>(shape);
        isPlane = true;
        planeNormal = pose.getBasis() * plane.getPlaneNormal();
        planeOffset = plane.getPlaneConstant() + planeNormal.dot(pose.getOrigin());
    }
}

}  // namespace engine
