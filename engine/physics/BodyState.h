#pragma once
// The world's bookkeeping for one enabled Rigidbody.
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/MovementConstraints.h"
#include "engine/physics/PhysicsProxy.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Wheel;

struct BodySettings {
    float mass = 0;
    float drag = 0;
    float angularDrag = 0;
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 centerOfMass;
    MovementConstraints constraints;
    bool operator==(const BodySettings&) const = default;
};

struct BodyPose {
    Vector3 position;
    Quaternion rotation;
};

struct BodyState {
    std::unique_ptr<btCompoundShape> compound;
    // Stands in for the shape of a body without solid colliders.
    std::unique_ptr<btCollisionShape> placeholder;
    std::unique_ptr<btRigidBody> body;
    PhysicsWorld* world = nullptr;  // the world keeping this state, which the body's accessors bring up to date
    PhysicsProxy proxy;
    // Compound children in child order, then the triggers and wheels riding on this body.
    std::vector<Collider*> members;
    std::vector<Collider*> triggers;
    std::vector<Wheel*> wheels;
    BodySettings applied;
    bool dirty = true;
    std::uint32_t syncedVersion = 0;
    // Object poses after the last two steps, for drawing in between.
    BodyPose previous;
    BodyPose current;
    // Velocity before the last step, for collision reports.
    Vector3 velocityBeforeStep;
    btVector3 centreBeforeStep;
};

}  // namespace engine
