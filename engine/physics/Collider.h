#pragma once
// Base of every collision shape on a scene object. A collider moves with the nearest enabled
// Rigidbody on its object or an ancestor (all such colliders form that body's one compound shape);
// without one it is static. A trigger collider reports overlaps instead of touching.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct ColliderState;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    // Centre of the shape in the object's local space.
    Vector3 center;
    // Surface friction and bounciness; two touching surfaces use the geometric mean of each.
    // A compound body uses the mean over its colliders.
    float friction = 0.6f;
    float bounciness = 0.0f;

    // The body this collider moves with, or nullptr when it is static (or not in the world).
    Rigidbody* attachedRigidbody() const;
    // Rebuilds the shape at the next physics step: call after changing size fields at run time.
    void refreshShape();

    // The Bullet shape for an object of this world scale; nullptr (after logging why) when the
    // authored values describe no valid shape.
    virtual std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const = 0;
    // Shapes that can only be static (triangle meshes, planes).
    virtual bool staticOnly() const { return false; }
    // A collider that code moves through the world by itself (a character): never part of a body,
    // it meets triggers and dynamic bodies like a kinematic body does.
    virtual bool movesItself() const { return false; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsProxy;
    std::unique_ptr<ColliderState> state_;
};

}  // namespace engine
