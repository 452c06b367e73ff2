#pragma once
// A static plane's normal and offset in world space, as the rays and sweeps against it read them.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

namespace engine {

struct WorldPlane {
    btVector3 normal;
    btScalar offset;  // of the plane along its normal

    // `object`'s shape is a btStaticPlaneShape.
    static WorldPlane of(const btCollisionObject& object) {
        const auto& plane = static_cast<const btStaticPlaneShape&>(*object.getCollisionShape());
        const btTransform& pose = object.getWorldTransform();
        const btVector3 normal = pose.getBasis() * plane.getPlaneNormal();
        return {normal, plane.getPlaneConstant() + normal.dot(pose.getOrigin())};
    }
};

}  // namespace engine
