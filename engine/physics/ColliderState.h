#pragma once
// The world's bookkeeping for one enabled collider.
#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsProxy.h"

namespace engine {

class SceneObject;

struct ColliderState {
    std::unique_ptr<btCollisionShape> shape;
    Vector3 shapeScale;
    bool shapeDirty = true;
    // Whether it was built as a trigger.
    bool trigger = false;
    // The body it was last attached to and the parent object at that time (to notice re-parenting).
    Rigidbody* body = nullptr;
    SceneObject* parent = nullptr;
    // An object of its own when it is static or a trigger.
    std::unique_ptr<btCollisionObject> standalone;
    PhysicsProxy proxy;
    std::uint32_t syncedVersion = 0;
};

}  // namespace engine
